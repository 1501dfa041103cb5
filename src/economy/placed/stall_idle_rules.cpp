/*
 * Decides how long a stall's animation waits before it plays again, and whether and how its skin
 * changes. The chapter in the player's record picks the pause table afresh on each call, so
 * nothing here has to be reset when the chapter changes.
 */
#include "economy/placed/stall_idle_rules.h"

#include <span>

#include "config/fixed_constants.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/random.h"
#include "framework/save/player_data_mgr.h"

namespace scene::LocalCommonUtil {
namespace {

/// A pause lasts from minValue up to but not including maxValue.
struct BuildStallAni {
    int id, level, index, minValue, maxValue;
};

constexpr BuildStallAni kTownPauses[] = {
    {12003, 1, 0, 4, 8}, {12004, 1, 0, 3, 10}, {12013, 1, 0, 3, 5}, {12013, 3, 0, 5, 6},
    {12014, 1, 0, 3, 6}, {12014, 2, 0, 3, 6},  {12014, 2, 1, 3, 4},
};

// Rows are found by id, level and index together. The upper bound is left out, so {12002, 4, 0, 2,
// 3} gives a pause of 2 every time.
constexpr BuildStallAni kHarbourPauses[] = {
    {12002, 4, 0, 2, 3}, {12014, 1, 0, 2, 3}, {12008, 1, 0, 1, 2}, {12008, 1, 1, 1, 2}, {12008, 2, 0, 2, 3},
    {12008, 2, 1, 1, 2}, {12008, 2, 2, 1, 2}, {12008, 3, 0, 2, 3}, {12008, 3, 1, 1, 2}, {12008, 3, 2, 1, 2},
    {12008, 3, 3, 1, 2}, {12008, 4, 0, 3, 4}, {12008, 4, 1, 1, 2}, {12008, 4, 2, 1, 2}, {12008, 4, 3, 1, 2},
    {12004, 1, 0, 2, 3}, {12004, 2, 0, 2, 3}, {12003, 1, 0, 2, 3}, {12003, 1, 1, 2, 3}, {12003, 2, 0, 2, 3},
    {12003, 2, 1, 2, 3}, {12003, 2, 2, 2, 3}, {12013, 1, 0, 2, 3}, {12013, 2, 0, 2, 3}, {12013, 3, 0, 2, 3},
    {12013, 4, 0, 2, 3}, {12001, 1, 0, 2, 3}, {12001, 2, 0, 2, 3}, {12001, 3, 0, 3, 4}, {12009, 2, 0, 1, 2},
    {12009, 3, 0, 1, 2}, {12009, 4, 0, 1, 2}, {12011, 1, 1, 2, 3}, {12011, 2, 1, 2, 3}, {12011, 3, 0, 2, 3},
    {12011, 3, 1, 3, 4}, {12011, 4, 1, 2, 3},
};

std::span<const BuildStallAni> PausesOf(int chapter) {
    switch (chapter) {
        case 1: return kTownPauses;
        case 2: return kHarbourPauses;
        default: return {};
    }
}

}  // namespace

// Chapters without a table get an empty span, so the loop is skipped and the answer is 0, just as
// for a slot with no row.
int GetintervalsTime(int id, int level, int index) {
    for (const BuildStallAni& row : PausesOf(PlayerDataMgr::Record().curChapterID)) {
        if (row.id == id && row.level == level && row.index == index)
            return Random::HalfOpen(row.minValue, row.maxValue);
    }
    return 0;
}

bool SetBuidlSaAni(int id, int level, int index) {
    return PlayerDataMgr::Record().curChapterID == 1 && id == config::APPConst::tgId && (level == 3 || level == 4) &&
           index == 0;
}

// Skin 0 is never drawn: with three skins the result is 1 or 2, possibly the one already worn. A
// null handle is ignored, and so is a skeleton with a single skin, for which the range would be
// empty.
void ChangeSkin(Handle<WorldSkeleton> sa) {
    if (sa && sa->SkinCount() > 1) sa->SetSkin(Random::HalfOpen(1, sa->SkinCount()));
}

}  // namespace scene::LocalCommonUtil
