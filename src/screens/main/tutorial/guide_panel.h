// The tutorial's layer: the dialogue, the frame round the target, and the mask over everything else.
#pragma once

#include "framework/panels/ui_base.h"

namespace config {
struct GuideStep_PropertyBase;
}
namespace engine {
class Image;
}

namespace screens {

class GuideCtrl;
class GuideDialogNode;

struct GuidePanelData : UIDataBase {};

/// Hiding fades only the words, and takes longer than the pause between steps, so the speakers stay for the next line.
class GuidePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload&) override;

    void BindData(const config::GuideStep_PropertyBase& row);
    void BindData(std::string text, int posIndex, int expressionIndex);
    /// Opens the mask over a control or a building, and keeps it there as that moves.
    void Frame(Handle<Node> target);
    /// From the frame to the caption.
    void SetFWYPos(Vec2 offPos);
    void HideFUY();
    /// Hides it, speakers and all.
    void Leave();

    /// The frame, with the pointing hand in it.
    Handle<Node> maskImg, pointer;
    Handle<Button> otherBtn, skipBtn;
    Handle<Image> nodeBg;
    Handle<GuideCtrl> guideCtrl;
    Handle<GuideDialogNode> guideDialogNode;

protected:
    void OnLateUpdate() override { Follow(); }

private:
    void OtherBtnClick() { Close(); }
    void Follow();
    void FadeTo(float alpha);

    Handle<Node> framed;
    Vec2 captionOffset{0};
    Tween fade;
};

}  // namespace screens
