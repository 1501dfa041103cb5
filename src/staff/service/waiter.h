// Collects tips in a bubble that the player taps. The bartender is one too, and also pours.
#pragma once

#include "engine/core/big_integer.h"
#include "staff/staff_behaviour.h"

namespace scene {
class ClickGainGold;
class Clock;
}  // namespace scene

namespace staff {

class Waiter : public StaffBehaviour {
public:
    void Bind(Fields& fields) override;

    /// The bartender's `birth` holds a point for each chapter and bar level. Without one the waiter stays put.
    void InitPosition(Handle<Node> birth, int index) override;
    void UpdateBarWaiterPos(int level);

    void InitData(const BigInteger& amount) { GetGold(Id, amount); }
    void GetGold(int id, const BigInteger& amount);
    /// One tip, as far as the limit allows.
    void GetFee();
    void Fee() { GetFee(); }
    void ShowImg();

    /// Asks for a drink to be poured; a rush of orders shares one pour.
    void PlayAnim();
    void PlayAnim(std::string_view name) { Loop(name); }

    /// One frame of working and resting by turns, for a waiter who is posted to a stall.
    void OtherWaiter();
    void FollowWaiter();

    Handle<scene::ClickGainGold> gold;
    int stallID = 0;

protected:
    void LoadSkeleton() override {}
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetWorking(bool working);

    /// The work clock, and its height above the waiter.
    Handle<scene::Clock> c;
    float offsetX = 0.5f;
    Handle<Node> birthPoint;
    bool barServe = false, isWork = false;
    std::int64_t lastTime = 0;
};

}  // namespace staff
