#include "screens/main/tutorial/guide_panel.h"

#include "config/tables/missions.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_common_util.h"
#include "screens/main/tutorial/guide_ctrl.h"
#include "screens/main/tutorial/guide_dialog_node.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "screens/main/tutorial/guide_step.h"

namespace screens {
namespace {

/// The side of the frame round a building: every touch gets through, and the scene decides.
constexpr float maskOnClickRange = 4000;
/// A click box stands on the floor, and the hand should point at the counter.
constexpr Vec3 kCounterHeight{0, 1, 0};
constexpr float kMostCaptionX = 150;
constexpr float kFadeSeconds = 0.2f;
/// Where the hand rests, and its tilt, beside most targets: below and to the left.
constexpr Vec2 kHandBelow{-104, -30};
constexpr float kHandBelowTilt = 14;
/// Near the right edge, a sheet's header lies to the left of the target (its close button), so the hand comes from
/// above, over the scene.
constexpr Vec2 kHandAbove{-66, 40};
constexpr float kHandAboveTilt = -40;
constexpr float kRightEdgeRoom = 110;

}  // namespace

void GuidePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(maskImg, pointer, otherBtn, skipBtn, nodeBg, guideCtrl, guideDialogNode);
}

void GuidePanel::OnInit() {
    otherBtn->onClick.Add(this, &GuidePanel::OtherBtnClick);
    skipBtn->onClick.Add(this, [] { GuideMgr::Instance().RemoveGuide(); });
}

void GuidePanel::OnShow(const PanelPayload&) {
    FadeTo(1);
}

void GuidePanel::Leave() {
    Close();
    FadeTo(0);
    guideDialogNode->Dismiss();
}

void GuidePanel::FadeTo(float alpha) {
    fade.Kill();
    fade = tween::Fade(node->Get<OpacityGroup>(), alpha, kFadeSeconds).Unscaled();
}

void GuidePanel::BindData(const config::GuideStep_PropertyBase& row) {
    const bool isTalk = row.AnchorType == GuideAnchor::kControl && row.ShowStep == GuideControl::kAnywhere;
    otherBtn->node->SetActive(isTalk);
    skipBtn->node->SetActive(isTalk);
    maskImg->SetActive(row.IsShowFinger != -1);
    guideDialogNode->node->SetActive(false);
    if (row.DialogueTxt[0] == -1) return;
    BindData(LanguageMgr::GetTranstion(row.DialogueTxt), row.roleIndex, row.expressionIndex);
    tween::Fade(nodeBg, row.coverAlpha / 255.f, kFadeSeconds);
}

void GuidePanel::BindData(std::string text, int posIndex, int expressionIndex) {
    guideDialogNode->node->SetActive(true);
    guideDialogNode->BindData(std::move(text), posIndex, expressionIndex);
}

void GuidePanel::Frame(Handle<Node> target) {
    framed = target;
    Follow();
    guideCtrl->Play(maskImg);
}

void GuidePanel::SetFWYPos(Vec2 offPos) {
    captionOffset = offPos;
    Follow();
}

void GuidePanel::Follow() {
    if (!framed) return;
    const bool isControl = framed->HasRect();
    const Vec2 middle = isControl ? Vec2(node->ToLocal(framed->ToWorld(Vec3(framed->LocalRect().Center(), 0))))
                                  : UICommonUtil::GetUIPosByWorldPos(framed->Position() + kCounterHeight);
    maskImg->SetSize(isControl ? framed->Size() : Vec2(maskOnClickRange));
    maskImg->SetAnchoredPosition(middle);
    const bool fromAbove = isControl && middle.x > node->Size().x / 2 - kRightEdgeRoom;
    pointer->SetAnchoredPosition(fromAbove ? kHandAbove : kHandBelow);
    pointer->SetLocalEuler({0, 0, fromAbove ? kHandAboveTilt : kHandBelowTilt});

    const Vec2 caption = middle + captionOffset;
    guideDialogNode->fuyObj->SetAnchoredPosition({std::clamp(caption.x, -kMostCaptionX, kMostCaptionX), caption.y});
}

void GuidePanel::HideFUY() {
    guideDialogNode->fuyObj->SetActive(false);
}

}  // namespace screens
