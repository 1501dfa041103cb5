// Directs the tutorial. A guide is a run of GuideStep rows; each step speaks, points at something, and waits.
#pragma once

#include "config/table.h"
#include "framework/base/singleton.h"

namespace engine {
class Button;
}
namespace config {
struct GuideStep_PropertyBase;
}

namespace screens {

class GuideObjClick;
class GuidePanel;

class GuideMgr : public SingleSD<GuideMgr> {
public:
    /// The opening guides are 0 to this one. It stages a visit that can't be resumed, so nothing is saved during it.
    static constexpr int kLastOpeningGuide = 2;

    void Init() override;
    std::string GetSavaDataName() override { return "guide.data"; }
    /// Into the player record, not yet to the disk.
    void SaveData() override;

    bool IsEndGuide() const { return curGuideId > kLastOpeningGuide || isCloseGuide; }
    bool IsCanLoadCN() const { return IsEndGuide(); }
    bool StopOnClickCubeGame() const { return isGuideIng; }
    /// No guide is running and no panel is open.
    bool IsFullConditionsGuide() const;
    bool IsCanTargetGuide(int guideId) { return !isCloseGuide && !IsFashionGuide(guideId); }
    /// It is finished.
    bool IsFashionGuide(int guideId);
    /// The finished guides: the record's own list.
    std::vector<int>& GuideIds();
    int StepCounter() const { return stepCounter; }
    int CurGuideId() const { return curGuideId; }
    void SetGuideid(int guideId) { curGuideId = guideId; }
    /// What the step waits for the player to press; none between steps, and while the customers play theirs.
    Handle<Node> AwaitedTarget() const { return targetBtn || guideObjClick ? highLightTf : nullptr; }

    /// Starts the first opening guide that isn't finished.
    void EnterGameGuide();
    /// It replaces a guide that is running. `target` stands in for its first step's own.
    void TriggerGuide(int guideId, Handle<Node> target = {});
    void SetBuildUpgradeGuide(bool isCanUpFood, bool BuildUpdate);

    /// After the step's target was pressed: the next one starts in half a second.
    void EndStepReady();
    /// At once. The customers end two steps this way.
    void EndStep();
    void FoodUpGuideEnd();
    /// Skips the rest of the tutorial.
    void RemoveGuide();

    void HideGuide();
    void HideFUY();
    void SetFingerShow(bool isShow);
    /// A press on this object ends the step.
    void AddEventTreeget(Handle<Node> object);

    /// No guide starts any more.
    bool isCloseGuide = false;
    bool isGuideDebug = false;
    /// Lines move on by themselves.
    bool isOpenAutoGuide = false;
    /// The running guide, or the last one started.
    int curGuideId = -1;
    bool isGuideIng = false;
    /// Freezes every customer and their waits, once the tutorial's pair has sat down.
    bool gameIsStop = false;
    /// The id of the table bar that is held meanwhile, or -1.
    int param1 = -1;
    /// The name that the click box to be tapped has been given, and its own.
    std::string guideBoxName = "guideBox", orginName = "orginName";

private:
    const config::GuideStep_PropertyBase& Row() const { return *curGuides.at(stepCounter); }
    bool IsAt(int guideId, int step) const { return curGuideId == guideId && stepCounter == step; }
    /// One thing is pending at a time, so a guide that is replaced or skipped leaves nothing behind.
    void Later(float seconds, Action action, bool isHaveMask = false);

    // A step, in guide_mgr.cpp.
    void StarGuide();
    void MoveCameraTargetPos();
    void SetHighLightTf();
    void ShowStep();
    void SetGuidePanelData();
    void AddOnClickListener();
    void PlayerGuideAni();
    void PointerUp();
    void ReleaseTarget();
    void EndGuideId();
    void MarkFinished();
    static void ShowBars(bool isShow);

    // What particular guides do, in guide_story.cpp.
    void OnStepStart();
    void OnStepPressed();
    void OnStepLeft();
    /// Returns the seconds until the next guide.
    float OnGuideEnd();
    void StartNextGuide();
    Vec2 CaptionOffset() const;
    void LetCoupleIn();
    void FinalGuide();
    static void BuildFirstStall();

    Handle<GuidePanel> guidePanel;
    std::vector<config::RowPtr<config::GuideStep_PropertyBase>> curGuides;
    int stepCounter = 0;
    Handle<Node> highLightTf;
    Handle<Button> targetBtn;
    Handle<GuideObjClick> guideObjClick;
    /// The target's scale before its click box was enlarged.
    Vec3 orgLocalCcale{0};
    bool isHideMask = true, isCoupleWaiting = false;
    TaskHandle pending;
};

}  // namespace screens
