// A special guest in the scene: walks its waypoints, faces its way, and acts when the player answers it.
#pragma once

#include <deque>

#include "config/tables/activities.h"
#include "engine/world/node.h"
#include "scene/scene_taps.h"

namespace engine {
class Animator;
class Particles;
class WorldSkeleton;
}  // namespace engine

namespace activities {

enum class SRoleStage { MoveTarget = 0, Breath = 1, Action = 2, Leave = 3 };

/// The kinds, as in the guests' table.
namespace GuestKind {
inline constexpr int kClown = 1, kDancer = 2, kMagician = 3, kInvestor = 4, kCupid = 5;
}

class CustomerSpe;
using GoToTargetPosHandle = std::function<void(CustomerSpe&)>;

class CustomerSpe : public Component, public scene::Tappable {
public:
    static constexpr float kReach = 0.03f;
    static constexpr int kFront = 0, kBack = 1;

    void Bind(Fields& fields) override;

    /// The whole route, the first point too.
    void MoveToTargetPoint(const std::vector<Vec3>& points);
    /// One step of `seconds`. Never goes past the waypoint it heads for.
    void UpdateSC(float seconds);
    void SetTurn();
    bool IsForward() const { return dir.z >= 0; }
    bool IsRight() const { return dir.x >= 0; }
    /// At the end of the route in: the offer, and the guest's arrival.
    void SetRoleStill();

    virtual void PlayAnimOnEnble() {}
    virtual void StopAnimAtLeave() {}
    virtual void PlayActionByClicked() {}
    virtual void PlayMoveAnim() { PlayAni("move"); }
    virtual void PlayAni(std::string_view name);
    virtual void RoleBehaviourAtEndPoint();

    /// Opens the guest's dialogue while it waits, unanswered, at its spot.
    bool OnSceneTap() override;

    const config::CustomerSpecial_Property& Data() const { return *data; }
    int Id() const { return data ? data->ID : 0; }
    /// Names this visit alone: a pooled guest that comes again gets another.
    int MHashCode() const { return hashCode; }
    bool IsWalking() const { return !isTargetPos || !queue.empty(); }

    Vec3 dir{0, 0, -1};
    std::deque<Vec3> queue;
    bool isTargetPos = true;
    float moveSpeed = 1.6f;
    Vec3 targetPos{0};
    std::vector<GoToTargetPosHandle> onHandle2;
    /// The front, then the back.
    std::vector<Handle<WorldSkeleton>> sas;
    SRoleStage curSRoleStage = SRoleStage::MoveTarget;
    config::RowPtr<config::CustomerSpecial_Property> data;
    bool isClicked = false;
    std::string lastPlayAniName = "move";
    int curIndex = kFront;
    bool atTarget = false;
    int hashCode = 0;

protected:
    void ShowSkeleton(int index);
    Handle<WorldSkeleton> Shown() const { return sas.at(curIndex); }
};

/// The crown that bobs over a waiting guest.
class GuestWithMarker : public CustomerSpe {
public:
    void Bind(Fields& fields) override;

protected:
    void ShowMarker();
    void HideMarker();

    Handle<Animator> animator;
};

class ClownCS : public GuestWithMarker {
public:
    void PlayAnimOnEnble() override { HideMarker(); }
    void StopAnimAtLeave() override { HideMarker(); }
    void PlayActionByClicked() override;
    void RoleBehaviourAtEndPoint() override;
};

/// The dancer and the magician: a show, and then they leave by themselves.
class Performer : public GuestWithMarker {
public:
    static constexpr float kActionTurns = 15;

    void Bind(Fields& fields) override;
    void PlayAnimOnEnble() override;
    void StopAnimAtLeave() override;
    void PlayActionByClicked() override { Run(PlayEndLeave()); }
    void RoleBehaviourAtEndPoint() override;

    Handle<Particles> particle;
    Handle<WorldSkeleton> skeletonAnim;

private:
    Routine PlayEndLeave();
};

class BalletDancer : public Performer {};
class Magician : public Performer {};

class Investor : public GuestWithMarker {
public:
    void Bind(Fields& fields) override;
    void PlayAnimOnEnble() override { HideMarker(); }
    void StopAnimAtLeave() override;
    void RoleBehaviourAtEndPoint() override;

    Handle<Particles> particle;
};

class Cupid : public CustomerSpe {
public:
    void Bind(Fields& fields) override;
    void StopAnimAtLeave() override;
    void PlayActionByClicked() override;
    void PlayMoveAnim() override;
    void RoleBehaviourAtEndPoint() override;

    Handle<Particles> cupidBreathFx, cupidActionFx;
    bool isPlayAction = false;
    int timeInterval = 1;
    float timer = 0;

protected:
    void OnUpdate() override;
};

}  // namespace activities
