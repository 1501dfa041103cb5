/*
 * Ties a bubble to a request, keeps it over its target and gives it up when the target is gone.
 * BindData stores the request, and Follow turns the target's world position into one in the bubble
 * layer. Recycling is an event that carries the stored request. TimedBB adds a countdown on top of
 * the base's frame update.
 */
#include "scene/bubbles/fly_bb_base.h"

#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "framework/base/event_manager.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "scene/camera/screen_to_world_mgr.h"

namespace scene {
namespace {

/// About a person's height, in the layer's units.
constexpr float kLift = 50;
/// In pixels, between a bubble and the round button it stands beside.
constexpr float kButtonGap = 6;

}  // namespace

void FlyBBBase::BindData(CBBData request) {
    data = std::move(request);
    followTf = data.tf;
    // A hidden bubble is placed as soon as it is shown, so it doesn't appear where it last stood.
    // The content comes last, since overrides read the new data.
    if (!node->IsActive()) {
        node->SetActive(true);
        Follow();
    }
    UpateContent();
}

void FlyBBBase::ChangeFollow(Handle<Node> target) {
    // Recycle sends data out, so the id and target in it must change along with followTf.
    data.id = target->Id();
    data.tf = followTf = target;
}

void FlyBBBase::Recycle() {
    Events().TriggerEvent(EventKey::RecycleCBBData, data);
}

void FlyBBBase::FlyBBUpdate() {
    RecycleIfUnfollowed();
}

void FlyBBBase::RecycleIfUnfollowed() {
    if (followTf) return;
    LogError("切换章节时的bug");
    Recycle();
}

void FlyBBBase::Follow() {
    if (!followTf) return;
    const ScreenToWorldMgr& layer = ScreenToWorldMgr::Instance();
    node->SetLocalScale(layer.FollowerScale());
    const Vec2 point = layer.GetUILocalPostion(followTf->Position() + data.offPos);
    node->SetLocalPosition({point.x, point.y + kLift, 0});
    if (StaysClearOfButtons()) StayClearOfButtons();
}

void FlyBBBase::StayClearOfButtons() {
    if (!leftButtons || !rightButtons) {
        const Handle<UIBase> bar = UIMgr::GetUI("MainPanel");
        if (!bar) return;
        leftButtons = bar->node->FindDeep("top_Rect");
        rightButtons = bar->node->FindDeep("adRtf");
    }
    // The box around all the bubble's buttons; a bubble without buttons has nothing to keep clear.
    std::optional<Rect> mine;
    for (const Handle<Button>& button : node->GetAllInChildren<Button>()) {
        const Rect rect = ScreenRectOf(button->node);
        mine = mine ? Rect{glm::min(mine->min, rect.min), glm::max(mine->max, rect.max)} : rect;
    }
    if (!mine) return;
    // Once its target has left the screen, it goes with it.
    const float screenWidth = Screen::Size().x;
    if (mine->max.x < 0 || mine->min.x > screenWidth) return;
    float push = 0;
    for (const Handle<Node>& column : {leftButtons, rightButtons}) {
        if (!column || !column->IsActiveInTree()) continue;
        const Rect taken = ScreenRectOf(column);
        if (!taken.Overlaps(*mine)) continue;
        // In pixels, positive to the right. If a left column ends at 80 and the buttons begin at
        // 60, the push is 80 + 6 - 60 = 26.
        push = taken.Center().x < screenWidth / 2 ? taken.max.x + kButtonGap - mine->min.x
                                                  : taken.min.x - kButtonGap - mine->max.x;
    }
    if (push == 0) return;
    const Handle<Node> layer = node->Parent();
    // Taking the difference of two converted points cancels the layer's origin and leaves just the
    // push in its units.
    const Vec2 shift = ScreenToLocal(layer, {push, 0}) - ScreenToLocal(layer, {0, 0});
    node->SetLocalPosition(node->LocalPosition() + Vec3(shift, 0));
}

// Returns whether the name was known, so an override can fall back on it.
bool FlyBBBase::RunAction(std::string_view name) {
    if (name == "ShowTip") ShowTip();
    return name == "ShowTip";
}

void FlyBBBase::ShowTip() {
    TipCommonTool::Instance().ShowTip(15, 22);
}

void TimedBB::StartTimer(float seconds) {
    timer = 0;
    waitTime = seconds;
    isPlayAni = true;
}

void TimedBB::FlyBBUpdate() {
    FlyBBBase::FlyBBUpdate();
    // The base may just have recycled the bubble for want of a target; then the time must not run
    // out as well.
    if (!isPlayAni || !followTf) return;
    timer += Time::Delta();
    if (timer < waitTime) return;
    // Cleared before the call, so that an OnTimeUp that starts the timer again isn't undone.
    isPlayAni = false;
    OnTimeUp();
}

}  // namespace scene
