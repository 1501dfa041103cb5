/*
 * Moves a special guest along its waypoints, turns it to face its way and plays what its kind does
 * on arrival, when answered and on leaving. MoveToTargetPoint loads a route, UpdateSC walks it one
 * step per call, and at its end SetRoleStill and then the handlers in `onHandle2` run.
 * `curSRoleStage` tells a walk in from a walk out; this code only reads it, and the handlers and
 * the manager change it. Guests are pooled, so the subclasses put their markers and effects away
 * again between visits.
 */
#include "activities/guests/customer_spe.h"

#include "activities/guests/guest_panels_data.h"
#include "config/app_const.h"
#include "customers/catalogue/customer_logic.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/panels/ui_mgr.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offers/ad_spot_panel.h"

namespace activities {

void CustomerSpe::Bind(Fields& fields) {
    BIND(sas, moveSpeed);
}

// Drops whatever is left of an earlier route. The stage has to be set before this call, since
// Cupid's PlayMoveAnim picks its clip by it.
void CustomerSpe::MoveToTargetPoint(const std::vector<Vec3>& points) {
    isTargetPos = true;
    queue.assign(points.begin(), points.end());
    PlayMoveAnim();
}

// `isTargetPos` means that the last waypoint is done with and the next one is due. A call covers
// one waypoint at most: what is left of a step on reaching it is not carried over.
void CustomerSpe::UpdateSC(float seconds) {
    if (isTargetPos) {
        // A guest at rest stops here, so the handlers at the end of a route run once and not on
        // every frame.
        if (queue.empty()) return;
        targetPos = queue.front();
        queue.pop_front();
        isTargetPos = false;
        // A waypoint underfoot is no reason to turn round.
        const Vec3 heading = Normalized(targetPos - node->Position());
        if (heading != Vec3(0)) dir = heading;
        SetTurn();
    }
    const Vec3 position = node->Position();
    // At speed 1.6 a step of 0.05 seconds covers 0.08. With 0.05 left it is cut to 0.05, and the
    // next call finds the guest within kReach and counts the arrival.
    const float remaining = glm::distance(position, targetPos);
    if (remaining > kReach) {
        // A long step would overshoot, and every later one lead further away.
        node->SetPosition(position + dir * std::min(moveSpeed * seconds, remaining));
        return;
    }
    node->SetPosition(targetPos);
    isTargetPos = true;
    targetPos = Vec3(0);
    if (!queue.empty() || onHandle2.empty()) return;
    // Has to come before the handlers: it acts only in the MoveTarget stage, which the arrival
    // handler changes to Action.
    SetRoleStill();
    isClicked = false;
    // By value: a handler may replace the list.
    const std::vector<GoToTargetPosHandle> handlers = onHandle2;
    // Every one runs, even once the first has sent the guest back to its pool.
    for (const GoToTargetPosHandle& handler : handlers) handler(*this);
}

// Heading towards positive z shows the back, otherwise the front. The two skeletons are mirrored
// for opposite sides: direction (1, 0, 1) gives the back as drawn, (1, 0, -1) the front mirrored,
// (-1, 0, -1) the front as drawn. The last clip is then played again, because the other skeleton
// may now be the one shown.
void CustomerSpe::SetTurn() {
    const bool forward = IsForward(), right = IsRight();
    curIndex = forward ? kBack : kFront;
    const bool mirrored = forward != right;
    node->SetLocalEuler({0, mirrored ? 180.f : 0.f, 0});
    PlayAni(lastPlayAniName);
}

// Does nothing at the end of the way out. The dancer and the magician raise no offer event, but
// they still act out their arrival.
void CustomerSpe::SetRoleStill() {
    if (curSRoleStage != SRoleStage::MoveTarget) return;
    const int id = Id();
    if (id != GuestKind::kDancer && id != GuestKind::kMagician) {
        const auto& waits = config::AppConst().comIntParam4;
        const int time = id == GuestKind::kClown      ? waits[2]
                         : id == GuestKind::kInvestor ? waits[5]
                         : id == GuestKind::kCupid    ? waits[8]
                                                      : 0;
        Events().TriggerEvent(EventKey::AdSpotCSEvent, services::AdSpotEventData{id, time});
    }
    RoleBehaviourAtEndPoint();
}

// Relies on `sas` holding exactly two skeletons, so that 1 - index is the other one.
void CustomerSpe::ShowSkeleton(int index) {
    curIndex = index;
    sas.at(1 - curIndex)->node->SetActive(false);
    sas.at(curIndex)->node->SetActive(true);
}

// "action" is played from the front whichever way the guest last faced. The name is kept even if
// the skeleton isn't ready, so a later SetTurn can still start the clip.
void CustomerSpe::PlayAni(std::string_view name) {
    if (name == "action") curIndex = kFront;
    ShowSkeleton(curIndex);
    lastPlayAniName = name;
    if (Shown()->IsReady()) Shown()->Play(name, true);
}

void CustomerSpe::RoleBehaviourAtEndPoint() {
    MusicMgr::Instance().PlayMusicEff("d_guests_visit", MusicMgr::Instance().buildAudioSource);
}

// Answers only between the arrival, which sets the Action stage, and SpeRoleTriggerEvent, which
// sets `isClicked`.
bool CustomerSpe::OnSceneTap() {
    if (curSRoleStage != SRoleStage::Action || isClicked) return false;
    // Its offer stands still while the player reads, as when the offer's button is tapped.
    services::AdSpotMgr::Instance().selectCsId = Id();
    if (Id() == GuestKind::kCupid) {
        UIMgr::ShowPanel<services::AdSpotPanel>(services::AdSpotPanelData{.index = GuestKind::kCupid});
        return true;
    }
    UIMgr::ShowPanel("RoleDialoguePanel", RoleDialoguePanelData{.csp = this});
    return true;
}

void GuestWithMarker::Bind(Fields& fields) {
    CustomerSpe::Bind(fields);
    BIND(animator);
}

void GuestWithMarker::ShowMarker() {
    animator->node->SetActive(true);
    animator->paused = false;
    animator->Play("VIP");
}

void GuestWithMarker::HideMarker() {
    animator->paused = true;
    animator->node->SetActive(false);
}

void ClownCS::PlayActionByClicked() {
    UIMgr::ShowPanel("ClownGamePanel", ClownGamePanelData{.csp = this});
}

void ClownCS::RoleBehaviourAtEndPoint() {
    ShowMarker();
    PlayAni("action");
    CustomerSpe::RoleBehaviourAtEndPoint();
}

void Performer::Bind(Fields& fields) {
    GuestWithMarker::Bind(fields);
    BIND(particle, skeletonAnim);
}

void Performer::PlayAnimOnEnble() {
    skeletonAnim->node->SetActive(false);
    HideMarker();
}

void Performer::StopAnimAtLeave() {
    HideMarker();
    skeletonAnim->Clear();
    skeletonAnim->node->SetActive(false);
    particle->Stop();
}

void Performer::RoleBehaviourAtEndPoint() {
    // "breath" doesn't force the front as "action" does, so the front is chosen here, and the zero
    // rotation below undoes any mirroring from the walk.
    curIndex = kFront;
    PlayAni("breath");
    node->SetEuler(Vec3(0));
    skeletonAnim->node->SetActive(true);
    After(0.05f, [this] { skeletonAnim->Play("animation", true); });
    ShowMarker();
    CustomerSpe::RoleBehaviourAtEndPoint();
}

// The show lasts 15 lengths of the front skeleton's "action" clip, so a 2 second clip runs for 30
// seconds. The guest then asks to leave by its own visit code.
Routine Performer::PlayEndLeave() {
    PlayAni("action");
    HideMarker();
    particle->Play();
    skeletonAnim->node->SetActive(false);
    co_await Seconds(kActionTurns * sas.at(kFront)->ClipLength("action"));
    Events().TriggerEvent(EventKey::SpeRoleLeave, MHashCode());
}

void Investor::Bind(Fields& fields) {
    GuestWithMarker::Bind(fields);
    BIND(particle);
}

void Investor::StopAnimAtLeave() {
    particle->Stop();
    HideMarker();
}

void Investor::RoleBehaviourAtEndPoint() {
    curIndex = kFront;
    node->SetEuler(Vec3(0));
    PlayAni("breath");
    particle->Play();
    // Closing her card flies the camera to her and asks for her offer, unless she has gone by then.
    const Lease<CustomerSpe> self(this);
    customers::CustomerLogic::ShowCusMapInfoPanle(Id(), node,
                                                  [self] { return !self || self->curSRoleStage == SRoleStage::Leave; });
    customers::CustomerLogic::CheckMapInfoPanel();
    ShowMarker();
    CustomerSpe::RoleBehaviourAtEndPoint();
}

void Cupid::Bind(Fields& fields) {
    CustomerSpe::Bind(fields);
    BIND(cupidBreathFx, cupidActionFx);
}

void Cupid::StopAnimAtLeave() {
    // Without this OnUpdate would go on breaking into the walk out with attacks.
    isPlayAction = false;
    cupidBreathFx->Stop();
    cupidActionFx->Stop();
}

void Cupid::PlayActionByClicked() {
    if (!sas.at(kFront)->IsReady()) return;
    isPlayAction = true;
    // The first attack comes one second after the answer; OnUpdate draws 3, 4 or 5 seconds for
    // each later wait.
    timeInterval = 1;
    timer = 0;
    cupidBreathFx->Stop();
    cupidActionFx->Play();
}

void Cupid::PlayMoveAnim() {
    if (curSRoleStage == SRoleStage::Leave) PlayAni("breath_0");
    if (curSRoleStage == SRoleStage::MoveTarget) PlayAni("breath_1");
}

void Cupid::RoleBehaviourAtEndPoint() {
    ShowSkeleton(kFront);
    node->SetEuler(Vec3(0));
    lastPlayAniName = "move_1";
    if (Shown()->IsReady()) Shown()->Play("move_1", true);
    cupidBreathFx->Play();
    CustomerSpe::RoleBehaviourAtEndPoint();
}

void Cupid::OnUpdate() {
    if (!isPlayAction) return;
    timer += Time::Delta();
    if (timer < static_cast<float>(timeInterval)) return;
    timer = 0;
    timeInterval = Random::Closed(3, 5);
    Shown()->Play("attack", false);
    // Queued behind the single attack, so that Cupid falls back into the looping clip by himself.
    Shown()->Queue("move_1", true);
}

}  // namespace activities
