#include "devtools/visitor/ai_logic.h"

#include "devtools/visitor/room_path_mgr.h"
#include "devtools/visitor/simple_navigate.h"

namespace devtools {
namespace {

constexpr float kLookAroundSeconds = 1, kStaySeconds = 10, kGiveUpSeconds = 0.5f;

constexpr struct {
    const char *full, *seated;
} kRemarks[] = {
    {"餐厅没空位了 去咖啡厅了", "坐下吃饭"},
    {"咖啡厅没有空位 去超市了", "坐下喝咖啡"},
    {"超市没有空位", "坐下吃零食"},
    {"酒吧没有空位 无路可走", "坐下喝酒"},
};

RoomPaths& PathsOf(BuildArea room) {
    switch (room) {
        case BuildArea::BA_CanTing: return CanTingPathMgr::Instance();
        case BuildArea::BA_Coffee: return CoffeePathMgr::Instance();
        case BuildArea::BA_Market: return MarketPathMgr::Instance();
        default: return QBarPathMgr::Instance();
    }
}

int GetEmptySitIndex(const std::vector<bool>& taken) {
    const auto free = std::find(taken.begin(), taken.end(), false);
    return free == taken.end() ? -1 : static_cast<int>(free - taken.begin());
}

/// The head of a queue is its last point.
int GetEmptyPathIndex(const std::vector<bool>& taken) {
    return static_cast<int>(taken.rend() - std::find(taken.rbegin(), taken.rend(), false)) - 1;
}

}  // namespace

void AiLogic::MoveToTarget(std::vector<Vec3> targetList, Action action) {
    if (action) m_aiLogicActionQue.push_back(std::move(action));
    node->Get<SimpleNavigate>()->MoveToPoint(std::move(targetList));
}

void AiLogic::OnUpdate() {
    if (m_aiLogicActionQue.empty() || node->Get<SimpleNavigate>()->IsMoving()) return;
    const Action oldest = std::move(m_aiLogicActionQue.front());
    m_aiLogicActionQue.pop_front();
    oldest();
}

void AiLogic::Approach(BuildArea room) {
    const std::vector<Vec3>& path = PathsOf(room).MoveList();
    if (!path.empty()) MoveToTarget(path, [this, room] { QueueIn(room); });
}

void AiLogic::QueueIn(BuildArea room) {
    const int place = GetEmptyPathIndex(PathsOf(room).PathStates());
    const std::vector<Vec3>& points = PathsOf(room).PosList();
    if (place < 0) return;
    PathsOf(room).PathStates()[place] = true;

    const Action finish = [this, room, place] {
        PathsOf(room).PathStates()[0] = PathsOf(room).PathStates()[place] = false;
        After(kLookAroundSeconds, [this, room] { TakeSeat(room); });
    };
    MoveToTarget(points.at(0), [this, finish, point = points.at(place)] { MoveToTarget(point, finish); });
}

void AiLogic::TakeSeat(BuildArea room) {
    const int seat = GetEmptySitIndex(PathsOf(room).GetSitStateList());
    if (seat >= 0) {
        PathsOf(room).GetSitStateList()[seat] = true;
        return MoveToTarget(PathsOf(room).GetSitPosList().at(seat), [this, room, seat] { Stay(room, seat); });
    }
    LogInfo(kRemarks[static_cast<int>(room)].full);
    if (room != BuildArea::BA_QBar) return GoToNextRoom(room);
    After(kGiveUpSeconds, [this] { Destroy(); });
}

void AiLogic::Stay(BuildArea room, int seat) {
    LogInfo(kRemarks[static_cast<int>(room)].seated);
    After(kStaySeconds, [this, room, seat] {
        // The tour ends at the bar, and the body stays on its stool.
        if (room == BuildArea::BA_QBar) return Destroy();
        PathsOf(room).GetSitStateList()[seat] = false;
        GoToNextRoom(room);
    });
}

void AiLogic::GoToNextRoom(BuildArea room) {
    Approach(static_cast<BuildArea>(static_cast<int>(room) + 1));
}

std::deque<Vec3>* QueueSystem::QueueOf(BuildArea type) {
    const auto index = static_cast<std::size_t>(type);
    return index < queues.size() ? &queues[index] : nullptr;
}

void QueueSystem::LineUp(Handle<Node> trans, BuildArea type) {
    if (auto* queue = QueueOf(type)) queue->push_back(trans->Position());
}

void QueueSystem::OutTheLine(BuildArea type) {
    if (auto* queue = QueueOf(type); queue && !queue->empty()) queue->pop_front();
}

void QueueSystem::ClearQueueSystem(BuildArea type) {
    if (auto* queue = QueueOf(type)) queue->clear();
}

}  // namespace devtools
