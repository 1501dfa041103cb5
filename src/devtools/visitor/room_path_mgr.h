// The points of the prototype's four rooms, read from the scene when first asked for.
#pragma once

#include "framework/base/singleton.h"

namespace devtools {

/// On a queue point: taken from the start.
class PathState : public Component {
public:
    void Bind(Fields& fields) override;

    bool isAnyOne = false;
};

/// On a seat: taken from the start.
class ChairState : public Component {
public:
    void Bind(Fields& fields) override;

    bool IsSit() const { return isSit; }
    void IsSit(bool value) { isSit = value; }

    bool isSit = false;
};

/// The occupancy lists are the live ones, which visitors write into. A missing child is logged and gives an empty list.
class RoomPaths {
public:
    /// The children are called this, and this with "QueuePath" and "SitPoint" added.
    struct Names {
        std::string child;
        /// What the log says.
        const char *found, *approachMissing, *seatsMissing, *seatStatesMissing;
    };

    const std::vector<Vec3>& MoveList();
    const std::vector<Vec3>& PosList();
    std::vector<bool>& PathStates();
    const std::vector<Vec3>& GetSitPosList();
    std::vector<bool>& GetSitStateList();

protected:
    RoomPaths(const Component& owner, Names names) : owner(owner), names(std::move(names)) {}

private:
    Handle<Node> GetChildTransByName(const char* suffix, LogKind kind, const char* complaint) const;

    const Component& owner;
    Names names;
    std::vector<Vec3> approach, queuePoints, seatPoints;
    std::vector<bool> queueTaken, seatTaken;
};

class CanTingPathMgr : public Singleton<CanTingPathMgr>, public RoomPaths {
public:
    CanTingPathMgr() : RoomPaths(*this, {"CanTing", nullptr, "找不到寻路点: ", "找不到座椅坐标: ", "找不到子节点："}) {}

    const auto& GetCanTingMoveList() { return MoveList(); }
    const auto& GetCanTingPosList() { return PosList(); }
    auto& GetCanTingPathSate() { return PathStates(); }
};

class CoffeePathMgr : public Singleton<CoffeePathMgr>, public RoomPaths {
public:
    CoffeePathMgr()
        : RoomPaths(*this,
                    {"Coffee", "找到名字:", "找不到子节点: ", "找不到咖啡厅座椅坐标: ", "找不到咖啡厅座椅状态："}) {}

    const auto& GetCoffeeMoveList() { return MoveList(); }
    const auto& GetCanTingPosList() { return PosList(); }
    auto& GetCanTingPathSate() { return PathStates(); }
};

class MarketPathMgr : public Singleton<MarketPathMgr>, public RoomPaths {
public:
    MarketPathMgr()
        : RoomPaths(*this, {"Market", "找到名字:", "找不到子节点: ", "找不到超市座椅坐标: ", "找不到超市座椅状态："}) {}

    const auto& GetMarketMoveList() { return MoveList(); }
    const auto& GetMarketPosList() { return PosList(); }
    auto& GetMarketPathSate() { return PathStates(); }
};

class QBarPathMgr : public Singleton<QBarPathMgr>, public RoomPaths {
public:
    QBarPathMgr()
        : RoomPaths(*this, {"Bar", "找到名字:", "找不到子节点: ", "找不到酒吧座椅坐标: ", "找不到酒吧座椅状态："}) {}

    const auto& GetBarMoveList() { return MoveList(); }
    const auto& GetQBarPosList() { return PosList(); }
    auto& GetQBarPathSate() { return PathStates(); }
};

}  // namespace devtools
