// What offers, guests and screens ask about the crowd.
#include <fmt/ranges.h>

#include "customers/customer_mgr.h"
#include "customers/routes/route_ids.h"
#include "customers/visit/dining_areas.h"

namespace customers {

using economy::BuildMgr;

int CustomerMgr::GetCurDiners() const {
    return static_cast<int>(CustomersIn(NCSuatus::Dining).size());
}

// Pairs in the number line and occupied rest areas both count as two people: 3 pairs and 2 areas
// give 2 * (3 + 2) = 10.
int CustomerMgr::GetCTInNUm() {
    return 2 * (GetEnterQueueuNum() + BuildMgr::GetOccRestAreaNum());
}

int CustomerMgr::GetCtOutEmptyNum() {
    // The clamp keeps an overlong line from eating into the rest areas: with 6 areas, a limit of 4
    // and 5 pairs waiting, the result is 6, not 5.
    return BuildMgr::GetRestAreaNum() + std::max(GetTMComQueueNum(true) - GetEnterQueueuNum(), 0);
}

int CustomerMgr::GetAllUnlockSeat() const {
    int seats = 0;
    for (int line = 0; line < std::ssize(diningSeats); ++line) {
        // Level 0 leaves the whole area out. Taken seats still count, as this is capacity.
        if (BuildMgr::GetUserBuildLevelById(FurnitureOf(line)) > 0) seats += diningSeats[line].tfs.size();
    }
    return seats;
}

int CustomerMgr::GetCTInNum() const {
    int places = GetAllUnlockSeat();
    for (const PosQueue& line : nCTakeMeal) places += line.tfs.size();
    return places;
}

std::string CustomerMgr::GetAllPTOCC() const {
    std::vector<int> seats;
    for (const int table : BuildMgr::GetCommboBuildNumById(FurnitureOf(DiningLine::Hall), 1)) {
        // Table t owns cells 2t and 2t + 1, so table 3 with both cells free adds "6_7".
        const bool isSecondFree = !dinOccupyPosArr.at(2 * table + 1);
        if (isSecondFree || !dinOccupyPosArr.at(2 * static_cast<std::size_t>(table))) seats.push_back(2 * table);
        if (isSecondFree) seats.push_back(2 * table + 1);
    }
    return seats.empty() ? "没有空余" : fmt::format("{}", fmt::join(seats, "_"));
}

Handle<Node> CustomerMgr::GetResetTfByIndex(int index) const {
    return restAreaPq.at(rest::kSeats).tfs.at(2 * index - 2);
}

}  // namespace customers
