// The suggestion box's window: the restaurant's figures on one tab, and what customers say on the other.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace scene {

class OpinionPage;

struct OpinionCollectionData : UIDataBase {
    static constexpr int kFigures = 0, kReviews = 1;

    int pageIndex = kFigures;
};

class OpinionCollection : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    /// Without a payload it opens on the tab that was shown last.
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

private:
    /// Each tab shows its page.
    void InitToggle();
    void SetToggle(int index);
    void UpdatePage(bool isOn, int index);
    void ComText();

    Handle<Text> tag1_text, tag2_text;
    Handle<OpinionPage> page;
    std::vector<Handle<Toggle>> toggles;
    std::vector<Handle<Node>> objs;
    int lastIndex = OpinionCollectionData::kFigures;
};

}  // namespace scene
