// A stock worker: fetches goods from a cook, carries them to a stall and puts them on, a portion at a time.
#pragma once

#include "staff/staff_controller.h"
#include "staff/walker.h"

namespace staff {

class StockAccelerate;

enum class StockStatus { Enter, Move, MoveWithCargo, PickUp, PutOn, Leave, Breath };

class Stock : public Walker {
public:
    Stock() : Walker(1.3f) {}

    /// `birth` is the enter path, and `index` the place among the chapter's stock workers.
    void InitPosition(Handle<Node> birth, int index) override;
    virtual void ReadyMode(Handle<Node> putOnRoot);
    void StartWork(StallRef build);
    /// Gives up a stall that was refilled by other means, or taken over.
    void ResetStatus();

    void ClickAccelerate(float num) override;
    /// A boost; one that is running starts again with the durations summed.
    void StartAccelerateAct(float seconds, float factor);
    /// Puts a stall ahead of every request.
    void AddNextAccelerateStall(const StallRef& build);

    StockStatus Status() const { return status; }
    bool IsFree() const { return status == StockStatus::Breath || status == StockStatus::Leave; }
    /// A boost bought on the staff panel is running.
    bool maintainAccelerate() const { return accelerate > 1; }
    std::string_view Activity() const override;

    StallRef targetBDM;
    /// The pick-up point that they hold.
    PickUpRef info;
    /// Set by the cook once the goods are handed over.
    bool isFinishConenct = false;
    /// Its first child is where they rest.
    Handle<Node> EnterPath;
    /// Its place among the stock workers, which is also that of its enter path.
    int stockId = 0;

protected:
    void OnUpdate() override;
    void SetLine() override;
    void Animate() override;

    // Where a super stock worker differs.
    virtual StallRef FindRequest() { return Controller().TriggerStockMessage(Id); }
    virtual float BoostFactor() const { return accelerate; }
    virtual void OnLoaded() {}
    virtual void OnPortionAdded() {}
    virtual bool HasGoodsLeft() const { return false; }
    virtual void QueueLeavePath() { QueueWayHome(Aisles(), EnterPath); }

    static const customers::WalkGraph& Aisles();
    float PortionsPerShift() const { return skillParam.at(0); }

private:
    float ShiftSeconds() const { return skillParam.at(1); }
    float putOnInterval() const { return ShiftSeconds() / PortionsPerShift(); }
    Handle<Node> Target() const;

    void SetStatus(StockStatus next);
    /// At rest, the rest facing; at work, toward the stall; else toward the next waypoint.
    void SetDirection();
    StallRef GetBuild();
    void SetConnectInfo(StockStatus fallback);
    void ReleasePickUpPoint();
    void CarryToStall();
    void SetLeaveStatus();
    void StartShift();
    void PutOnGoods();
    void EndShift(bool isStillShort);

    void ShowRestockBubble();
    void ShowAccelerateBubble();
    Routine Boost(float factor);
    void RefreshStatus(float factor);

    StockStatus status = StockStatus::Breath;
    /// By stall level.
    std::vector<Handle<Node>> putOnPoints;
    std::deque<StallRef> nextBuilds;
    /// The intervals of this shift so far.
    int putOnCount = 0;
    /// Tapped during this shift.
    bool isAccelerate = false;

    float accelerate = 1, duration = 0;
    TaskHandle boostSequence;
    Handle<StockAccelerate> stockAccelerate;
};

}  // namespace staff
