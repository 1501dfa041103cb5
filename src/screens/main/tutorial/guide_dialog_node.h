// One line of the tutorial: typed out by the host or her uncle, or a caption beside the target.
#pragma once

#include "engine/world/tween.h"
#include "namespaces.h"
#include "screens/main/tutorial/guide_step.h"

namespace engine {
class Button;
class PanelSkeleton;
class Text;
}  // namespace engine

namespace screens {

class GuideDialogNode : public Component {
public:
    void Bind(Fields& fields) override;

    /// `posIndex` is a GuideRole. An expression of -1 shows the host's still portrait, in silence.
    void BindData(std::string text, int posIndex, int expressionIndex);
    /// Shows the whole line at once.
    void FastBtnClick();
    /// Whoever speaks next makes an entrance.
    void Dismiss() { speaker = GuideRole::kNobody; }

    Handle<Text> dialogTxt, fwyTxt, xxNameTxt;
    /// The first covers the second while a line is being typed.
    Handle<Button> fastBtn, nextBtn;
    /// The arrow that says a tap will go on.
    Handle<Node> enterBtn;
    /// The host's figure, portrait and name plate; the uncle's figure and name plate.
    Handle<Node> xixiObj, xxIconObj, xixiTap, manObj, manTap;
    Handle<PanelSkeleton> sg;
    /// The dialogue box and the caption.
    Handle<Node> qtOjb, fuyObj;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowHost(int expressionIndex);
    void ShowText();
    void ShowAllEnd() { FastBtnClick(); }
    void NextBtnClick();

    /// The text being written: the dialogue box's or the caption's.
    Handle<Text> curTxt;
    std::string contentStr;
    int speaker = GuideRole::kNobody;
    Tween typing;
    bool isAutoNext = false;
    float timer = 0;
};

}  // namespace screens
