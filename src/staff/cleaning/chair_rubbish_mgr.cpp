/*
 * Keeps the dirt of each seat in memory and derives from it whether the seat can be used.
 * AddRubbionValue raises the dirt and, once it reaches the closing limit, puts up the mark and
 * calls a cleaner or tells the caller to. ClearRubbleValue takes the dirt away again. The queries
 * share the same limit, so a seat is either usable or counted as closed, never both.
 */
#include "staff/cleaning/chair_rubbish_mgr.h"

#include "config/app_const.h"
#include "economy/builds/build_mgr.h"
#include "framework/base/event_manager.h"
#include "scene/helpers/local_common_util.h"

namespace staff {
namespace {

namespace Util = scene::LocalCommonUtil;

int ClosingDirt() {
    return config::AppConst().RubbishDiningTableRMV[2];
}

}  // namespace

int ChairRubbishMgr::AddRubbionValue(int buildId, int index, int& state, int value, bool isNoteClear) {
    int& stored = rubbionDic[buildId][index];
    // The dirt stops at 100: 95 with 10 more gives 100. The fast switch adds 100 whatever the
    // value, so a seat fills at once.
    const int dirt = stored = std::min(stored + (isFastAddRubble ? kMostDirt : value), kMostDirt);
    state = 0;
    // Dirt exactly at the limit closes the seat, in line with IsCanUserChair.
    if (dirt < ClosingDirt()) return dirt;

    if (isNoteClear) {
        Events().TriggerEvent(EventKey::CleanerWork, std::array{buildId, index});
    } else {
        state = 1;
    }
    // Sent again for each addition to a seat that is already closed, and left out when the seat
    // has no node in the scene.
    if (const Handle<Node> seat = Util::GetComBuildTfByIdAndPos(buildId, index)) {
        Util::SendWUI(economy::BuildMgr::GetChairType(buildId), seat, seat->Id(), {buildId, index},
                      Util::GetWUIPos(buildId, index));
    }
    return dirt;
}

int ChairRubbishMgr::GetRubbleValue(int buildId, int index) const {
    const auto* seats = rubbionDic.Find(buildId);
    return seats ? seats->Get(index) : 0;
}

bool ChairRubbishMgr::IsCanUserChair(int buildId, int index) const {
    return GetRubbleValue(buildId, index) < ClosingDirt();
}

// Goes through the seats in the map's order, so the result is the first match and not the
// dirtiest. A build with no entry gives -1, as does one whose seats are all cleaner than asked.
int ChairRubbishMgr::FirstSeatWith(int buildId, int leastDirt) const {
    const auto* seats = rubbionDic.Find(buildId);
    if (!seats) return -1;
    for (const auto& [seat, dirt] : *seats) {
        if (dirt >= leastDirt) return seat;
    }
    return -1;
}

bool ChairRubbishMgr::IsHaveRubble(int buildId) const {
    return FirstSeatWith(buildId, ClosingDirt()) != -1;
}

int ChairRubbishMgr::GetChairIndexById(int buildId) const {
    return FirstSeatWith(buildId, 1);
}

void ChairRubbishMgr::ClearRubbleValue(int buildId, int index, float time) {
    auto* seats = rubbionDic.Find(buildId);
    // A build that has never had dirt has nothing to clear, and raises no event.
    if (!seats) return;
    if (index == kEverySeat) {
        for (auto& [seat, dirt] : *seats) dirt = 0;
    } else if (int* dirt = seats->Find(index)) {
        *dirt = 0;
        CleanTable(buildId, index, time);
    }
    // Only the hall has a queue waiting for a table.
    if (buildId == config::APPConst::ptSeatId) Events().TriggerEvent(EventKey::NCDiningEnd);
}

void ChairRubbishMgr::CleanTable(int buildId, int index, float time) {
    const Handle<Node> seat = Util::GetComBuildTfByIdAndPos(buildId, index);
    if (seat) Util::SendHideWUI(economy::BuildMgr::GetChairType(buildId), seat->Id(), time);
}

}  // namespace staff
