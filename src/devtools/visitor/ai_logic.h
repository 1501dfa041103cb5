// A prototype visitor who queues and sits in each of four rooms in turn: --scene FourRooms.
#pragma once

#include <array>
#include <deque>

#include "framework/base/singleton.h"

namespace devtools {

class RoomPaths;

enum class BuildArea { BA_CanTing, BA_Coffee, BA_Market, BA_QBar };

/// Needs a SimpleNavigate beside it.
class AiLogic : public Singleton<AiLogic> {
public:
    /// The action runs in the first frame after it has arrived.
    void MoveToTarget(std::vector<Vec3> targetList, Action action);
    void MoveToTarget(Vec3 targetPos, Action action) { MoveToTarget(std::vector{targetPos}, std::move(action)); }

    void QueueInCanTing() { QueueIn(BuildArea::BA_CanTing); }
    void MoveToCanTing() { TakeSeat(BuildArea::BA_CanTing); }

protected:
    void OnStart() override { Approach(BuildArea::BA_CanTing); }
    void OnUpdate() override;

private:
    void Approach(BuildArea room);
    void QueueIn(BuildArea room);
    void TakeSeat(BuildArea room);
    void Stay(BuildArea room, int seat);
    void GoToNextRoom(BuildArea room);

    std::deque<Action> m_aiLogicActionQue;
};

/// Where those queueing for each room stood when they joined.
class QueueSystem : public Singleton<QueueSystem> {
public:
    void LineUp(Handle<Node> trans, BuildArea type);
    void OutTheLine(BuildArea type);
    void ClearQueueSystem(BuildArea type);
    void VipJumpQueue() {}

    std::array<std::deque<Vec3>, 4> queues;

private:
    std::deque<Vec3>* QueueOf(BuildArea type);
};

}  // namespace devtools
