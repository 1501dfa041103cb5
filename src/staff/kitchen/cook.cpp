/*
 * Runs a cook's round of Idle, Move, Work and Move_Meal, and the detour of StartConnect, Connect
 * and EndConnect that can cut into it. While isMove is set OnUpdate walks; otherwise it counts the
 * timer, and SetLine picks the next step once the time is up. GoToConnect keeps the interrupted
 * state in cookLastStatus, FinishConnect goes on to further waiting workers, and EndConnect
 * restores what was kept. InitPosition has to come before ReadyMode, because a hand-over needs the
 * line as well as the points.
 */
#include "staff/kitchen/cook.h"

#include "config/app_const.h"
#include "economy/builds/build_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "scene/helpers/local_common_util.h"
#include "staff/kitchen/cargo_texture.h"
#include "staff/restocking/stock.h"
#include "staff/staff_mgr.h"
#include "staff/staff_path_line_mgr.h"

namespace staff {
namespace {

using enum CookStatus;

constexpr int kOven = 22012, kStove = 22013;
/// Lines 0 to 2 need the oven too.
constexpr int kStoveLine = 3, kChefLine = 5;

struct StateLook {
    std::string_view activity;
    /// From the front, and from behind.
    std::array<std::string_view, 2> clips;
    bool walks;
};

// Indexed by the value of CookStatus, so the rows must keep the order of the enum.
constexpr StateLook kLooks[] = {
    {"idling", {"1_breath", "0_breath"}, false},        {"walking", {"1_move", "0_move"}, true},
    {"serving", {"1_move_meal", "0_move_meal"}, true},  {"cooking", {"", "0_work"}, false},
    {"going to hand over", {"1_move", "0_move"}, true}, {"handing over", {"1_breath", "0_breath"}, false},
    {"going back", {"1_move", "0_move"}, true},
};

const StateLook& LookOf(CookStatus status) {
    return kLooks[static_cast<int>(status)];
}

}  // namespace

void Cook::Bind(Fields& fields) {
    Walker::Bind(fields);
    BIND(lineIndex, workDir);
}

std::string_view Cook::Activity() const {
    return LookOf(cook).activity;
}

float Cook::connectTime() {
    return config::AppConst().GoodsParam[0];
}

float Cook::RandomRest() {
    return static_cast<float>(Random::HalfOpen(5, 15));
}

void Cook::OnStart() {
    Events().RegisterEvent(EventKey::UnlockCookStatus, this, &Cook::UpdateCook);
}

void Cook::InitPosition(Handle<Node> birth, int) {
    bfs = StaffPathLineMgr::Instance().GetNavPathLine(Role::kCook, 0);
    curPath = birth;
    JudgeCookStatus();
    StandAt(birth->Child(0)->Position());
    Animate();
}

// CanHandOver stays false until the points are set here, because ConnectPoint reads them.
void Cook::ReadyMode(Handle<Node> points) {
    connectPoints = points;
    SetStatus(cook);
    // Somebody may have been waiting since before there was a cook to ask.
    if (CanHandOver()) GoToConnect();
}

void Cook::JudgeCookStatus() {
    const auto has = &economy::BuildMgr::IsUnlockAreadByBulidID;
    if (lineIndex <= kStoveLine) isNormal = has(kStove) && (lineIndex == kStoveLine || has(kOven));
    if (lineIndex == kChefLine) isNormal = true;
}

bool Cook::TimeIsUp(float seconds) {
    timer += Time::Delta();
    if (timer <= seconds) return false;
    timer = 0;
    return true;
}

void Cook::OnUpdate() {
    if (isMove) return Walk(moveAccelerate);
    if (TimeIsUp(cook == Connect ? connectTime() : interval)) SetLine();
}

void Cook::SetLine() {
    switch (cook) {
        case StartConnect: return StartHandOver();
        case Connect: return FinishConnect();
        // The kept state is dropped only after SetStatus, which reads it to restore the timer.
        case EndConnect: SetStatus(Interrupted().cook); return cookLastStatus.reset();
        default: return NextPhase();
    }
}

void Cook::NextPhase() {
    if (!isNormal) return SpecialStatus();
    if (cook == Idle) return WalkToWorkPlace();
    if (cook != Work) return SetStatus(cook == Move ? Work : Idle);
    QueueLine(curPath, 1, LastOf(curPath));
    SetStatus(Move_Meal);
}

void Cook::SpecialStatus() {
    if (lineIndex > kStoveLine) return;
    if (cook != Idle) return SetStatus(Idle);
    lineIndex == 0 ? SetStatus(Work) : WalkToWorkPlace();
}

void Cook::WalkToWorkPlace() {
    QueueLine(curPath, LastOf(curPath) - 1, 0);
    SetStatus(Move);
}

void Cook::SetStatus(CookStatus status) {
    cook = status;
    isMove = LookOf(cook).walks;
    Animate();

    // The interval is untouched by a hand-over, so only the timer is put back. Work of 20 seconds
    // interrupted after 12 resumes at 12 and has about 8 left.
    const bool resumes = cookLastStatus && (cook == Work || (cook == Idle && curIndex == kFront));
    if (resumes) {
        timer = cookLastStatus->interval;
    } else if (cook == Work) {
        interval = static_cast<float>(Random::HalfOpen(15, 30));
    } else if (cook == Idle) {
        interval = RandomRest();
    }
}

void Cook::Animate() {
    if (cook == Work) {
        SetDir(workDir);
        // Set after SetDir, because Work has an empty front clip.
        curIndex = kBack;
    } else {
        SetDir(cook == Connect ? connectStock->Position() : targetPoint);
    }
    PlayAnim(LookOf(cook).clips[curIndex], isMove ? moveAccelerate : 1);
}

bool Cook::CanHandOver() const {
    // A cook in EndConnect may be called away again before getting back.
    return connectPoints && cook != StartConnect && cook != Connect;
}

Vec3 Cook::ConnectPoint() const {
    return connectPoints->Child(connectStock->info->index)->Position();
}

const Cook::CookLastStatus& Cook::Interrupted() const {
    if (!cookLastStatus) Fail("a cook's hand-over began without keeping what it interrupted");
    return *cookLastStatus;
}

void Cook::GoToConnect() {
    connectStock = Controller().TriggerConnectEvent();
    if (!connectStock) return;
    // A cook called away while going back still holds the first interruption; overwriting it would
    // lose the work to resume.
    if (!cookLastStatus) {
        cookLastStatus = {cook, curPath->Child(cook == Move_Meal ? LastOf(curPath) : 0)->Position(), timer};
    }
    // Cleared after being kept above, so that the hand-over is timed from 0.
    timer = 0;
    queue.clear();
    targetPoint = ConnectPoint();
    SetStatus(StartConnect);
}

void Cook::StartHandOver() {
    SetStatus(Connect);
    ShowCargoTexture(*connectStock);
    scene::LocalCommonUtil::ShowBB(scene::BBType::HandOver, node, node->Id(), connectTime());
}

void Cook::FinishConnect() {
    connectStock->isFinishConenct = true;
    // Replaced before the route is queued, since ConnectPoint reads the new worker's pick-up
    // point.
    connectStock = Controller().TriggerConnectEvent();
    QueueRoute(bfs, connectStock ? ConnectPoint() : Interrupted().pos);
    SetStatus(connectStock ? StartConnect : EndConnect);
}

void Cook::ShowCargoTexture(const Stock& stock) {
    // Positions count from 1 and slots from 0. A worker whose stall was withdrawn gives -1, which
    // shows no picture.
    const int slot = stock.targetBDM ? stock.targetBDM->pos - 1 : -1;
    Controller().GetCargo()->ShowTexture(slot, stock.Position(), connectTime());
}

}  // namespace staff
