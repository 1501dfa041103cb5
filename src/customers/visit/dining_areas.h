// What the steps of a meal share.
#pragma once

#include "customers/customer_mgr.h"
#include "economy/builds/build_mgr.h"

namespace customers {

/// Lists of four are indexed by this: the hall is line 4, and there is no line 3.
inline int DiningSlot(int line) {
    return std::min(line, 3);
}

inline int FurnitureOf(int line) {
    return economy::BuildMgr::diningAreaIds.at(DiningSlot(line));
}

/// Where one customer eats.
struct CustomerMgr::Meal {
    int line, buildId, areaId;
    int seat;
    /// The table or stool, and its level.
    int posIndex, level;
    Handle<Node> chairTf;

    bool IsAtBar() const { return line == DiningLine::Bar; }
};

}  // namespace customers
