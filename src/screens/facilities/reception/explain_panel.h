// The reception's help: how the share of good reviews changes the flow of customers.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace screens {

class ExplainPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

private:
    void ShowAnim();
    /// Shrinks away, and then hides the panel.
    void HideAnim();
    /// The table of flow factors, a row each.
    void DataExplain();

    /// The window, and the backdrop that dims the screen.
    Handle<Node> animScale;
    Handle<Image> backFade;
    Handle<Button> closeBtn;
    /// Its children are the table's rows, whose texts are a row each of the three lists.
    Handle<Node> obj;
    std::vector<Handle<Text>> rangeText, countFlowText, countText;
};

}  // namespace screens
