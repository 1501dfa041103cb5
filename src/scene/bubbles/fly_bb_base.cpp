#include "scene/bubbles/fly_bb_base.h"

#include "engine/core/clock.h"
#include "framework/base/event_manager.h"
#include "framework/panels/tip_common_tool.h"
#include "scene/camera/screen_to_world_mgr.h"

namespace scene {
namespace {

/// About a person's height, in the layer's units.
constexpr float kLift = 50;

}  // namespace

void FlyBBBase::BindData(CBBData request) {
    data = std::move(request);
    followTf = data.tf;
    if (!node->IsActive()) {
        node->SetActive(true);
        Follow();
    }
    UpateContent();
}

void FlyBBBase::ChangeFollow(Handle<Node> target) {
    data.id = target->Id();
    data.tf = followTf = target;
}

void FlyBBBase::Recycle() {
    Events().TriggerEvent(EventKey::RecycleCBBData, data);
}

void FlyBBBase::FlyBBUpdate() {
    if (followTf) return;
    LogError("切换章节时的bug");
    Recycle();
}

void FlyBBBase::Follow() {
    if (!followTf) return;
    const Vec2 point = ScreenToWorldMgr::Instance().GetUILocalPostion(followTf->Position() + data.offPos);
    node->SetLocalPosition({point.x, point.y + kLift, 0});
}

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
    if (!isPlayAni || !followTf) return;
    timer += Time::Delta();
    if (timer < waitTime) return;
    isPlayAni = false;
    OnTimeUp();
}

}  // namespace scene
