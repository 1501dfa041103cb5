/*
 * Runs the tutorial one guide at a time, a guide being the table rows that share its ID.
 * TriggerGuide collects the rows and StarGuide begins a step: the target is found, a listener is
 * attached where the step needs one, and the mask is lowered. A press goes to EndStepReady, which
 * detaches the listener and waits, while EndStep moves on to the next row or to EndGuideId. Later
 * holds a single delayed action, so scheduling one cancels the one before. The record keeps
 * progress by guide, not by step.
 */
#include "screens/main/tutorial/guide_mgr.h"

#include "config/tables/missions.h"
#include "engine/ui/controls/button.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "framework/startup/game_mgr.h"
#include "scene/camera/camera_moves.h"
#include "screens/main/tutorial/guide_ctrl.h"
#include "screens/main/tutorial/guide_panel.h"
#include "screens/main/tutorial/guide_step.h"

namespace screens {

class OffLinePanel;

namespace {

// The wait outlasts the camera move by 0.1 second, so the step appears once the camera has
// arrived.
constexpr float kCameraSeconds = 1.6f, kCameraSettledSeconds = 1.7f;
constexpr float kSecondsBetweenSteps = 0.5f, kSkipSeconds = 2.1f;
/// So large that a tap anywhere near will do.
constexpr float boxOnClickScale = 20, boxOnClickHeight = 2;

GuideSer& Saved() {
    return *PlayerDataMgr::Record().guideSer;
}

/// Each name in the path is that of a showing node, at any depth below the one before.
Handle<Node> FindAnchor(const std::vector<Node*>& nodes, std::string_view path) {
    const std::size_t slash = path.find('/');
    // For "Shop/Door", a showing Shop is found first and Door is sought among its descendants; if
    // that fails, the search goes on with Shop's siblings. A hidden node is skipped with
    // everything below it.
    for (Node* node : nodes) {
        if (!node->IsActive()) continue;
        const bool matches = node->name == path.substr(0, slash);
        if (matches && slash == path.npos) return node;
        if (const auto found = FindAnchor(node->ChildList(), matches ? path.substr(slash + 1) : path)) return found;
    }
    return {};
}

}  // namespace

void GuideMgr::Init() {
    stepCounter = 0;
    // While isInit is true the record has not been set up; SaveData clears it. A new record
    // outside chapter 1 starts with the tutorial closed.
    if (!Saved().isInit) {
        curGuideId = Saved().sCurGuideId;
        isCloseGuide = Saved().sCloseGuide;
        return;
    }
    curGuideId = 0;
    isCloseGuide = PlayerDataMgr::Record().curChapterID != 1;
    GuideIds().clear();
    SaveData();
}

void GuideMgr::SaveData() {
    Saved().sCurGuideId = curGuideId;
    Saved().sCloseGuide = isCloseGuide;
    Saved().isInit = false;
    if (isCloseGuide) BuildFirstStall();
}

std::vector<int>& GuideMgr::GuideIds() {
    auto& ids = Saved().sGuideIds;
    return ids ? *ids : ids.emplace();
}

bool GuideMgr::IsFashionGuide(int guideId) {
    return std::ranges::count(GuideIds(), guideId) > 0;
}

void GuideMgr::MarkFinished() {
    if (!IsFashionGuide(curGuideId)) GuideIds().push_back(curGuideId);
}

bool GuideMgr::IsFullConditionsGuide() const {
    return !isGuideIng && UIPanelManager::Instance().GetDicShowingUIByLayouts({UILevel::View, UILevel::Dialog}) == 0;
}

void GuideMgr::Later(float seconds, Action action, bool isHaveMask) {
    pending.Stop();
    pending = GameMgr::Instance().Run(UICommonUtil::DelayedHandle(std::move(action), seconds, isHaveMask));
}

void GuideMgr::EnterGameGuide() {
    for (int guideId = 0; guideId <= kLastOpeningGuide; ++guideId) {
        if (IsCanTargetGuide(guideId)) return TriggerGuide(guideId);
    }
}

void GuideMgr::TriggerGuide(int guideId, Handle<Node> target) {
    if (IsEndGuide() || IsFashionGuide(guideId)) return;
    if (isGuideDebug) LogError(fmt::format("TriggerGuide guideId = {}", guideId));
    UIMgr::HideUI<OffLinePanel>();
    pending.Stop();
    // Has to come before the new target is stored, because it clears highLightTf. It also gives
    // the previous click box its name and scale back.
    ReleaseTarget();

    curGuideId = guideId;
    highLightTf = target;
    curGuides.clear();
    for (const auto& row : config::GuideStep_DataBase::All()) {
        if (row.ID == guideId) curGuides.emplace_back(&row);
    }
    stepCounter = 0;
    isGuideIng = !curGuides.empty();
    isGuideIng ? StarGuide() : LogError("没有触发引导");
}

void GuideMgr::StarGuide() {
    if (isGuideDebug) LogError(fmt::format("StarGuide curGuideId = {} stepCounter = {}", curGuideId, stepCounter));
    // The mask stays up while the step is being staged, until PlayerGuideAni lowers it.
    UICommonUtil::SetMaskShow(true);
    ShowBars(false);
    OnStepStart();
    MoveCameraTargetPos();
}

void GuideMgr::ShowBars(bool isShow) {
    Events().TriggerEvent(EventKey::UIAni, isShow ? 1 : 0);
    Events().TriggerEvent(EventKey::OnHideTopUI, !isShow);
    Events().TriggerEvent(EventKey::OnHidePartUI, !isShow);
}

void GuideMgr::MoveCameraTargetPos() {
    if (Row().AnchorType == GuideAnchor::kControl) return ShowStep();
    // Only a building needs the camera; any anchor type other than these two goes no further here.
    if (Row().AnchorType != GuideAnchor::kBuilding) return;
    HideGuide();
    SetHighLightTf();
    if (!highLightTf) return EndStepReady();
    Events().TriggerEvent(EventKey::MoveCamerToTargetPos,
                          scene::CameraMoveData{highLightTf->Position(), kCameraSeconds});
    Later(kCameraSettledSeconds, [this] { ShowStep(); });
}

void GuideMgr::SetHighLightTf() {
    if (isGuideDebug) LogError("data.LightAnchor = " + Row().LightAnchor);
    // A target handed to TriggerGuide, or found before the camera moved, is kept. An anchor of
    // "-1" names nothing to look for.
    if (highLightTf || Row().LightAnchor == "-1") return;
    highLightTf = FindAnchor(GetWorld().Roots(), Row().LightAnchor);
    if (!highLightTf) ReportFault(fmt::format("guide {} can't find {}", curGuideId, Row().LightAnchor));
}

void GuideMgr::ShowStep() {
    SetGuidePanelData();
    // Better to leave a step out than to wait for ever behind the mask.
    if (!highLightTf) return EndStepReady();
    AddOnClickListener();
    PlayerGuideAni();
}

void GuideMgr::SetGuidePanelData() {
    guidePanel = UIMgr::OpenUIAndReturnThis<GuidePanel>();
    guidePanel->BindData(Row());
    // FindAnchor sees only showing nodes, so the search comes after the panel is opened.
    SetHighLightTf();
}

void GuideMgr::AddOnClickListener() {
    if (Row().AnchorType == GuideAnchor::kBuilding) {
        orginName = std::exchange(highLightTf->name, guideBoxName);
        // This saves the scale, so it must run before the box is enlarged. A scale of 1, 1, 1
        // becomes 20, 2, 20.
        AddEventTreeget(highLightTf);
        highLightTf->SetLocalScale(orgLocalCcale * Vec3(boxOnClickScale, boxOnClickHeight, boxOnClickScale));
        return;
    }
    if (IsAt(Guide::kFood, 0)) return;
    // Other values of ShowStep leave targetBtn null, as ReleaseTarget left it, so no button press
    // ends those steps.
    if (Row().ShowStep == GuideControl::kAnywhere) targetBtn = guidePanel->otherBtn;
    if (Row().ShowStep == GuideControl::kTarget) targetBtn = highLightTf->Get<Button>();
    if (targetBtn) targetBtn->onClick.Add(this, &GuideMgr::EndStepReady);
}

void GuideMgr::AddEventTreeget(Handle<Node> object) {
    orgLocalCcale = object->LocalScale();
    guideObjClick = object->Add<GuideObjClick>();
    guideObjClick->SetOnHandle([this] { PointerUp(); });
}

void GuideMgr::PlayerGuideAni() {
    if (isGuideDebug) LogError(fmt::format("{} {}", highLightTf->Position().x, highLightTf->Position().y));
    guidePanel->Frame(highLightTf);
    if (Row().roleIndex == GuideRole::kCaption) guidePanel->SetFWYPos(CaptionOffset());
    UICommonUtil::SetMaskShow(false);
}

void GuideMgr::PointerUp() {
    if (isGuideDebug) LogError("PointerUp");
    EndStepReady();
}

void GuideMgr::ReleaseTarget() {
    if (targetBtn) targetBtn->onClick.RemoveAllOf(this);
    if (guideObjClick) {
        const Handle<Node> box = guideObjClick->node;
        // AddEventTreeget can also be given an object that was not renamed, whose name must then
        // be left as it is.
        if (box->name == guideBoxName) box->name = orginName;
        box->SetLocalScale(orgLocalCcale);
        guideObjClick->Destroy();
    }
    targetBtn = nullptr;
    highLightTf = nullptr;
    SetFingerShow(false);
    HideFUY();
}

void GuideMgr::EndStepReady() {
    if (!isGuideIng) return;
    // The listener goes before the wait starts, so a second press during that half second is not
    // heard.
    ReleaseTarget();
    UICommonUtil::SetMaskShow(true);
    Later(kSecondsBetweenSteps, [this] { OnStepPressed(); });
}

void GuideMgr::EndStep() {
    // After the last step stepCounter equals the row count, while isGuideIng stays true through
    // the closing pause. The second test therefore keeps a late call from ending the guide twice.
    if (!isGuideIng || stepCounter >= std::ssize(curGuides)) return;
    pending.Stop();
    ReleaseTarget();
    // Called while stepCounter still names the step being left. With three rows, leaving 0 or 1
    // comes here, and leaving 2 goes straight to EndGuideId.
    if (stepCounter + 1 < std::ssize(curGuides)) OnStepLeft();
    ++stepCounter < std::ssize(curGuides) ? StarGuide() : EndGuideId();
}

void GuideMgr::EndGuideId() {
    MarkFinished();
    if (isHideMask) HideGuide();
    if (curGuideId == kLastOpeningGuide) FinalGuide();
    SaveData();
    const float pause = OnGuideEnd();
    UICommonUtil::SetMaskShow(true);
    Later(pause, [this] {
        // Held until the pause is over, so IsFullConditionsGuide stays false in the meantime.
        isGuideIng = false;
        UICommonUtil::SetMaskShow(false);
        ShowBars(true);
        StartNextGuide();
    });
}

void GuideMgr::RemoveGuide() {
    if (isCloseGuide) return;
    // Without this, a step already scheduled could still start after the skip.
    pending.Stop();
    ReleaseTarget();
    HideGuide();
    isGuideIng = false;
    BuildFirstStall();
    FinalGuide();
    LetCoupleIn();
    // Now rather than after the pause, so that quitting in it can't bring the tutorial back.
    SaveData();
    Events().TriggerEvent(EventKey::CameraFollow);
    UICommonUtil::SetMaskShow(false);
    Later(
        kSkipSeconds, [] { ShowBars(true); }, true);
}

void GuideMgr::HideGuide() {
    if (guidePanel) guidePanel->Leave();
}

void GuideMgr::HideFUY() {
    if (guidePanel) guidePanel->HideFUY();
}

void GuideMgr::SetFingerShow(bool isShow) {
    // TriggerGuide reaches this through ReleaseTarget before the first step has opened the panel,
    // hence the null test.
    if (guidePanel) guidePanel->maskImg->SetActive(isShow);
}

}  // namespace screens
