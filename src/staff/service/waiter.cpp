/*
 * Keeps a tip bubble and times the gestures. GetGold opens the bubble and GetFee fills it up to a
 * limit, while PlayAnim() merely raises a flag that OnUpdate turns into a pour once the timer
 * allows. OtherWaiter runs a work and rest cycle on that same timer, so pours requested during the
 * cycle would disturb it.
 */
#include "staff/service/waiter.h"

#include "economy/builds/build_mgr.h"
#include "engine/core/clock.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/game_mgr.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/camera/screen_to_world_mgr.h"
#include "scene/props/clock.h"
#include "staff/staff_events.h"

namespace staff {
namespace {

namespace APPConst = config::APPConst;

constexpr int kSecondsBetweenPours = 2;
/// The clock's ring never looks quite empty during a rest.
constexpr float kLeastRestFill = 0.12f;

}  // namespace

void Waiter::Bind(Fields& fields) {
    StaffBehaviour::Bind(fields);
    BIND(offsetX, stallID);
    // Optional because only the work and rest cycle uses the clock; a waiter that runs OtherWaiter
    // must have one.
    BIND_OPTIONAL(c);
}

void Waiter::OnStart() {
    if (Id == APPConst::btFwy) Events().RegisterEvent(EventKey::BarWaiterPos, this, &Waiter::UpdateBarWaiterPos);
}

void Waiter::InitPosition(Handle<Node> birth, int) {
    if (!birth) return;
    // Chapters count from 1 and children from 0, so chapter 2 takes child 1.
    birthPoint = birth->Child(PlayerDataMgr::Record().curChapterID - 1);
    const int level = economy::BuildMgr::GetUserBuildLevelById(APPConst::btId);
    LogInfo(fmt::format("level: {}", level));
    UpdateBarWaiterPos(level);
}

void Waiter::UpdateBarWaiterPos(int level) {
    // Levels 0 and 1 share the first point; level 3 takes child 2.
    if (birthPoint) node->SetPosition(birthPoint->Child(std::max(level, 1) - 1)->Position());
}

void Waiter::GetGold(int id, const BigInteger& amount) {
    // An open bubble keeps its amount and id, so a second call changes nothing.
    if (gold) return;
    gold = scene::UIBBNode::Instance().ShowBB(scene::BBType::WaiterTips, node, node->Id()).As<scene::ClickGainGold>();
    if (!gold) return;
    gold->Id = id;
    gold->SetGold(amount);
}

void Waiter::GetFee() {
    const BigInteger limit(skillParam.at(1));
    if (!gold || gold->GoldNum() >= limit) return;
    // With a limit of 100, a tip of 30 and 90 in the bubble, the sum of 120 is cut to 100.
    gold->SetGold(std::min(gold->GoldNum() + BigInteger(skillParam.at(0)), limit));
    ShowImg();
}

void Waiter::ShowImg() {
    gold->node->SetActive(true);
}

void Waiter::PlayAnim() {
    barServe = true;
    const std::int64_t now = GameMgr::CurrentDateTime();
    // With lastTime at 10, a call at 12 only leaves the flag up, while one at 13 also resets the
    // timer, so that the next update pours.
    if (lastTime + kSecondsBetweenPours >= now) return;
    timer = 0;
    lastTime = now;
}

void Waiter::OnUpdate() {
    if (!barServe) return;
    timer += Time::Delta();
    if (timer <= 0) return;
    // The timer runs only while a pour is wanted, so the next request waits these two seconds out
    // unless PlayAnim() resets it.
    timer = -kSecondsBetweenPours;
    barServe = false;
    PlayGesture("job");
}

void Waiter::OtherWaiter() {
    const float rest = skillParam.at(0), work = skillParam.at(1);
    timer += Time::Delta();
    if (timer >= work + rest) {
        timer = 0;
    } else if (isWork != (timer <= work)) {
        SetWorking(!isWork);
    }
    // With work 10 and rest 5, a timer of 4 shows 1 - 0.4 = 0.6 while working; 12.5 is halfway
    // through the rest and shows 0.56, midway between 0.12 and 1.
    c->Percent(isWork ? 1 - timer / work : Lerp(kLeastRestFill, 1.f, (timer - work) / rest));
    FollowWaiter();
}

void Waiter::SetWorking(bool working) {
    isWork = working;
    c->SetIson(working);
    PlayAnim(working ? "job" : "breath");
    Events().TriggerEvent(EventKey::WaiterWork, WaiterEvent{stallID, working});
}

void Waiter::FollowWaiter() {
    const Vec2 place = scene::ScreenToWorldMgr::Instance().GetUILocalPostion(Position() + Vec3(0, offsetX, 0));
    c->node->SetLocalPosition(Vec3(place, 0));
}

}  // namespace staff
