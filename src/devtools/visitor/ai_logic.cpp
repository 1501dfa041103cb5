/*
 * Drives a visitor through the rooms as a chain of walks, each with an action to run on arrival.
 * Approach leads to QueueIn, whose last action sets the room's flag; OnUpdate turns that into
 * Delay, then TakeSeat, EatWait and HaveAMeal, which approaches the next room. MoveToTarget stores
 * the action and OnUpdate runs it once the SimpleNavigate has stopped. Which places and seats are
 * taken is kept in the rooms' RoomPaths, not here. QueueSystem is separate and just keeps
 * positions for each room.
 */
#include "devtools/visitor/ai_logic.h"

#include "devtools/visitor/room_path_mgr.h"
#include "devtools/visitor/simple_navigate.h"

namespace devtools {

// What differs between rooms, held as function and member pointers so that the steps below can be
// written once for all of them.
struct AiLogic::Room {
    RoomPaths& (*paths)();
    void (AiLogic::*queueIn)();
    void (AiLogic::*moveTo)();
    bool AiLogic::*isQueueOver;
    const char *full, *seated;
};

namespace {

constexpr float kLookAroundSeconds = 1, kStaySeconds = 10, kGiveUpSeconds = 0.5f;

template <class Paths>
RoomPaths& PathsOf() {
    return Paths::Instance();
}

// The lowest free seat, or -1 when all are taken or the list is empty.
int GetEmptySitIndex(const std::vector<bool>& _chairStateList) {
    const auto free = std::find(_chairStateList.begin(), _chairStateList.end(), false);
    return free == _chairStateList.end() ? -1 : static_cast<int>(free - _chairStateList.begin());
}

/// The head of a queue is its last point.
int GetEmptyPathIndex(const std::vector<bool>& _pathStateList) {
    // Searches from the back. With {false, false, true} the last is taken, rend - free is 2 and
    // the result is 1. With none free, or an empty list, it is 0 - 1 = -1.
    const auto free = std::find(_pathStateList.rbegin(), _pathStateList.rend(), false);
    return static_cast<int>(_pathStateList.rend() - free) - 1;
}

}  // namespace

const AiLogic::Room& AiLogic::RoomOf(BuildArea room) {
    // The rows must stay in the order of BuildArea, whose value is the index: BA_Coffee is 1 and
    // takes the second row.
    static constexpr Room kRooms[] = {
        {PathsOf<CanTingPathMgr>, &AiLogic::QueueInCanTing, &AiLogic::MoveToCanTing, &AiLogic::isQueueOver,
         "餐厅没空位了 去咖啡厅了", "坐下吃饭"},
        {PathsOf<CoffeePathMgr>, &AiLogic::QueueInCoffee, &AiLogic::MoveToCoffee, &AiLogic::isQueueOver2,
         "咖啡厅没有空位 去超市了", "坐下喝咖啡"},
        {PathsOf<MarketPathMgr>, &AiLogic::QueueInMarket, &AiLogic::MoveToMarket, &AiLogic::isQueueOver3,
         "超市没有空位", "坐下吃零食"},
        {PathsOf<QBarPathMgr>, &AiLogic::QueueInQBar, &AiLogic::MoveToQBar, &AiLogic::isQueueOver4,
         "酒吧没有空位 无路可走", "坐下喝酒"},
    };
    return kRooms[static_cast<int>(room)];
}

Handle<SimpleNavigate> AiLogic::_SimpleNavigate() {
    if (!simpleNavigate) simpleNavigate = node->Get<SimpleNavigate>();
    return simpleNavigate;
}

// The new list replaces the path being walked, but actions already stored stay ahead of this one.
// An empty action is not stored, so the walk then ends with nothing to run.
void AiLogic::MoveToTarget(std::vector<Vec3> targetList, Action action) {
    EnqueueAction(std::move(action));
    _SimpleNavigate()->MoveToPoint(std::move(targetList));
}

void AiLogic::EnqueueAction(Action action) {
    if (!action) return;
    m_aiLogicActionQue.push_back(std::move(action));
    queueCount = static_cast<int>(m_aiLogicActionQue.size());
}

void AiLogic::DeQueue() {
    // The action is taken off the queue before it runs, because it often calls MoveToTarget and
    // adds the next one. The queue must not be empty here; OnUpdate checks that.
    const Action oldest = std::move(m_aiLogicActionQue.front());
    m_aiLogicActionQue.pop_front();
    queueCount = static_cast<int>(m_aiLogicActionQue.size());
    oldest();
}

void AiLogic::OnUpdate() {
    for (const BuildArea room :
         {BuildArea::BA_CanTing, BuildArea::BA_Coffee, BuildArea::BA_Market, BuildArea::BA_QBar}) {
        // Reading the flag also clears it, so each finished queue starts a single Delay. This
        // comes before DeQueue, so a flag set there waits for the next frame.
        if (std::exchange(this->*RoomOf(room).isQueueOver, false)) Delay(room);
    }
    // At most one action a frame: it may start a new walk, which has to end before the next action
    // runs.
    if (!m_aiLogicActionQue.empty() && !_SimpleNavigate()->IsMoving()) DeQueue();
}

void AiLogic::Approach(BuildArea room) {
    const std::vector<Vec3>& path = RoomOf(room).paths().MoveList();
    // A room with no path starts no walk and stores no action, so the chain goes no further.
    if (!path.empty()) MoveToTarget(path, [this, room] { (this->*RoomOf(room).queueIn)(); });
}

void AiLogic::QueueIn(BuildArea room) {
    RoomPaths& paths = RoomOf(room).paths();
    const int place = GetEmptyPathIndex(paths.PathStates());
    const std::vector<Vec3>& points = paths.PosList();
    if (place < 0) return;
    // Claimed before the walk begins, so that the place reads as taken while the visitor is still
    // on its way.
    paths.PathStates()[place] = true;

    const Action finish = [this, room, place] {
        RoomOf(room).paths().PathStates()[0] = RoomOf(room).paths().PathStates()[place] = false;
        this->*RoomOf(room).isQueueOver = true;
    };
    // Goes to the tail of the queue first, then straight to the claimed point: with place 2, point
    // 0 and then point 2. The second walk is started by the first one's action.
    MoveToTarget(points.at(0), [this, finish, point = points.at(place)] { MoveToTarget(point, finish); });
}

void AiLogic::Delay(BuildArea room) {
    After(kLookAroundSeconds, [this, room] { (this->*RoomOf(room).moveTo)(); });
}

// Claims the first free seat before walking to it. With none free the visitor tries the next room,
// or after the bar, the last one, destroys itself half a second later.
void AiLogic::TakeSeat(BuildArea room) {
    RoomPaths& paths = RoomOf(room).paths();
    const int seat = GetEmptySitIndex(paths.GetSitStateList());
    if (seat >= 0) {
        paths.GetSitStateList()[seat] = true;
        return MoveToTarget(paths.GetSitPosList().at(seat), [this, room, seat] { EatWait(room, seat); });
    }
    LogInfo(RoomOf(room).full);
    if (room != BuildArea::BA_QBar) return GoToNextRoom(room);
    After(kGiveUpSeconds, [this] { Destroy(); });
}

void AiLogic::EatWait(BuildArea _type, int num) {
    LogInfo(RoomOf(_type).seated);
    // The tour ends at the bar, and the body stays on its stool.
    After(kStaySeconds, [this, _type, num] { _type == BuildArea::BA_QBar ? Destroy() : HaveAMeal(_type, num); });
}

void AiLogic::HaveAMeal(BuildArea _buildArea, int _num) {
    RoomOf(_buildArea).paths().GetSitStateList()[_num] = false;
    GoToNextRoom(_buildArea);
}

void AiLogic::GoToNextRoom(BuildArea _buildArea) {
    // There is no check for the end, so this must not be called for BA_QBar; TakeSeat and EatWait
    // both end the tour there instead.
    Approach(static_cast<BuildArea>(static_cast<int>(_buildArea) + 1));
}

// Null for a value outside the enum, which the three callers check for and then do nothing.
std::deque<Vec3>* QueueSystem::QueueOf(BuildArea type) {
    switch (type) {
        case BuildArea::BA_CanTing: return &cantingQueuePos;
        case BuildArea::BA_Coffee: return &coffeeQueuePos;
        case BuildArea::BA_Market: return &marketQueuePos;
        case BuildArea::BA_QBar: return &qbarPathQueue;
    }
    return nullptr;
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
