// The manager's book-keeping: how long each line is, and which counters, seats and cubicles are taken.
#include <numeric>

#include "customers/customer_mgr.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "staff/cleaning/chair_rubbish_mgr.h"

namespace customers {

using economy::BuildMgr;

// The current length is the next free place: with length 2 and count 4 it returns 2, and isAdd
// raises the length to 3. A full line gives kUnset.
int CustomerMgr::GetQueueIndex(int index, int count, bool isAdd) {
    int& length = queueDic[index];
    if (length >= count) return kUnset;
    return isAdd ? length++ : length;
}

CustomerMgr::Team CustomerMgr::GetMulTeamQueInfos(int id, int teamNum, const std::vector<int>& pos, int diff) {
    std::vector<int>& counts = eStallQueue[id];
    if (std::ssize(counts) < teamNum) counts.resize(teamNum);
    std::vector<int> teams = pos;
    if (teams.empty()) {
        teams.resize(teamNum);
        std::iota(teams.begin(), teams.end(), 0);
    }
    Team best{teams.at(0), counts.at(teams.at(0))};
    for (const int team : teams) {
        // A line must be shorter than the best so far by at least diff to win. Counts of 5, 4 and
        // 2 with diff 2 pass over the second and choose the third.
        if (best.count - counts.at(team) >= diff) best = {team, counts[team]};
    }
    return best;
}

int CustomerMgr::GetMulTeamQueNum(int key, int teamIndex) const {
    // Looks up without creating an entry; an unknown key or a line past the end counts as 0.
    const auto found = eStallQueue.find(key);
    return found != eStallQueue.end() && teamIndex < std::ssize(found->second) ? found->second.at(teamIndex) : 0;
}

int CustomerMgr::GetMulTeamAllNum(int key) const {
    const auto found = eStallQueue.find(key);
    return found == eStallQueue.end() ? 0 : std::accumulate(found->second.begin(), found->second.end(), 0);
}

std::vector<int>& CustomerMgr::Cells(int key, int num) {
    std::vector<int>& cells = occupyDic[key];
    // Grows but never shrinks, and new cells start at 0, which means free.
    if (std::ssize(cells) < num) cells.resize(num);
    return cells;
}

int CustomerMgr::GetOccupyDic(int key, int num, bool isOcSeat) {
    if (num <= 0) return kUnset;
    std::vector<int>& cells = occupyDic[key];
    // A grown array hands out its first new cell.
    const int oldLength = static_cast<int>(cells.size());
    // Going from 2 cells to 4 returns 2 without searching cells 0 and 1. The array grows even when
    // isOcSeat is false, so the next call with the same num does search.
    if (oldLength < num) {
        cells.resize(num);
        if (isOcSeat) cells[oldLength] = 1;
        return oldLength;
    }
    // The cells reference stays valid, as the array already has num entries and is not resized
    // again.
    const std::vector<int> free = GetOccupyList(key, num);
    if (free.empty()) return kUnset;
    if (isOcSeat) cells[free.front()] = 1;
    return free.front();
}

std::vector<int> CustomerMgr::GetOccupyList(int key, int num) {
    std::vector<int> free;
    for (int cell = 0; cell < num; ++cell) {
        if (!IsOccupyByIndex(key, cell, num)) free.push_back(cell);
    }
    return free;
}

bool CustomerMgr::IsOccupyByIndex(int key, int index, int num) {
    // With no cells at all the answer is occupied, and no entry is made.
    return num < 1 || Cells(key, num).at(index) == 1;
}

int CustomerMgr::GetComBoOccupyIndex(int id, int num, int param, bool isOcc) {
    if (param != 1 && param != 2) return kUnset;
    std::vector<int>& cells = Cells(id, num);
    for (const int position : BuildMgr::GetCommboBuildNumById(id, 1)) {
        // With param 2, position 3 covers cells 6 and 7; with param 1 both ends are cell 3. The
        // bound is checked before either cell is read.
        const int first = position * param, last = first + param - 1;
        if (last >= num || cells[first] || cells[last]) continue;
        if (!staff::ChairRubbishMgr::Instance().IsCanUserChair(id, position)) continue;
        if (isOcc) cells[first] = cells[last] = 1;
        return first;
    }
    return kUnset;
}

int CustomerMgr::IsHaveSeatAndIsIsUnlock(int buildId, int SeatNum) {
    const int area = BuildMgr::GetUserBuildDataById(buildId)->areaIndex;
    // Asks without taking a seat, and a locked area is refused before the cells are touched.
    return economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(area) && GetOccupyDic(buildId, SeatNum, false) >= 0;
}

}  // namespace customers
