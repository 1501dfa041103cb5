// A prototype visitor who queues and sits in each of four rooms in turn: --scene FourRooms.
#pragma once

#include <array>
#include <deque>

#include "framework/base/singleton.h"

namespace devtools {

class SimpleNavigate;

enum class BuildArea { BA_CanTing, BA_Coffee, BA_Market, BA_QBar };

/// Needs a SimpleNavigate beside it.
class AiLogic : public Singleton<AiLogic> {
public:
    /// The action runs in the first frame after it has arrived.
    void MoveToTarget(std::vector<Vec3> targetList, Action action);
    void MoveToTarget(Vec3 targetPos, Action action) { MoveToTarget(std::vector{targetPos}, std::move(action)); }

    void QueueInCanTing() { QueueIn(BuildArea::BA_CanTing); }
    void MoveToCanTing() { TakeSeat(BuildArea::BA_CanTing); }

    /// Set as a queue is done with, and cleared the next frame, when the second's look around begins.
    bool isQueueOver = false, isQueueOver2 = false, isQueueOver3 = false, isQueueOver4 = false;
    /// The arrivals still to come.
    int queueCount = 0;

protected:
    void OnStart() override { Approach(BuildArea::BA_CanTing); }
    void OnUpdate() override;

private:
    struct Room;
    static const Room& RoomOf(BuildArea room);

    void QueueInCoffee() { QueueIn(BuildArea::BA_Coffee); }
    void MoveToCoffee() { TakeSeat(BuildArea::BA_Coffee); }
    void QueueInMarket() { QueueIn(BuildArea::BA_Market); }
    void MoveToMarket() { TakeSeat(BuildArea::BA_Market); }
    void QueueInQBar() { QueueIn(BuildArea::BA_QBar); }
    void MoveToQBar() { TakeSeat(BuildArea::BA_QBar); }

    Handle<SimpleNavigate> _SimpleNavigate();  // NOLINT(bugprone-reserved-identifier): the prototype's own name
    void Approach(BuildArea room);
    void QueueIn(BuildArea room);
    void TakeSeat(BuildArea room);
    /// Looks around for a second before it looks for a seat.
    void Delay(BuildArea room);
    void EatWait(BuildArea _type, int num);
    /// Frees the seat and walks on.
    void HaveAMeal(BuildArea _buildArea, int _num);
    void GoToNextRoom(BuildArea _buildArea);
    void EnqueueAction(Action action);
    void DeQueue();

    Handle<SimpleNavigate> simpleNavigate;
    std::deque<Action> m_aiLogicActionQue;
};

/// Where those queueing for each room stood when they joined.
class QueueSystem : public Singleton<QueueSystem> {
public:
    void LineUp(Handle<Node> trans, BuildArea type);
    void OutTheLine(BuildArea type);
    void ClearQueueSystem(BuildArea type);
    void VipJumpQueue() {}

    std::deque<Vec3> cantingQueuePos, coffeeQueuePos, marketQueuePos, qbarPathQueue;

private:
    std::deque<Vec3>* QueueOf(BuildArea type);
};

}  // namespace devtools
