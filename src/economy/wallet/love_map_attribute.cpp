/*
 * Keeps running sums of the bonuses, which other code reads as plain rates. Entering a chapter
 * zeroes them, drops ended boosts and adds up what is left; couples are then added one by one,
 * each under the single Bonus that GetIndex picks. Timed boosts are also listed in the save
 * record, so that ClearBuff can subtract what each had added.
 */
#include "economy/wallet/love_map_attribute.h"

#include "config/tables/offers.h"
#include "config/tables/ranking.h"
#include "config/tables/stalls.h"
#include "framework/language/language_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/game_mgr.h"

namespace economy {
namespace {

constexpr int kIncomeGift = 2;

RecordList<BuffData>& SavedBoosts() {
    return PlayerDataMgr::Record().buffDataSer->buffDatas;
}

/// A boost keeps only its end and factor; the rank award of that factor tells its length, else the longest does.
std::int64_t LengthOf(const BuffData& boost) {
    constexpr std::int64_t kSecondsPerHour = 3600;
    std::int64_t longest = 0;
    for (const auto& award : config::RankAward_DataBase::All()) {
        if (award.incomeBuff.size() < 2 || award.incomeBuff[0] == -1) continue;
        const std::int64_t length = award.incomeBuff[1] * kSecondsPerHour;
        // The row holds a percentage and a number of hours: 50 and 2 fit a boost of factor 0.5 and
        // give 7200 seconds. The comparison is exact, so a factor reached by other rounding finds
        // no row.
        if (static_cast<float>(award.incomeBuff[0]) / 100 == boost.factor) return length;
        longest = std::max(longest, length);
    }
    return longest;
}

bool HasEnded(const std::shared_ptr<BuffData>& boost) {
    // Not a pure test: the shortened end is written back to the boost.
    const std::int64_t now = GameMgr::CurrentDateTime();
    // Bought under a clock that was later set back, it would otherwise run on for as long as the clock was ahead.
    boost->buffEndTime = std::min(boost->buffEndTime, now + LengthOf(*boost));
    return now >= boost->buffEndTime;
}

bool NamesStall(const LoveMapAttribute::Couple& row) {
    return row.stallId > 1;
}

}  // namespace

void LoveMapAttribute::Init() {
    CleanerBuffAtChangeChapter();
}

void LoveMapAttribute::CleanerBuffAtChangeChapter() {
    stallBuffDic.clear();
    // InitBuff adds to globalBuff, so the sums have to be 0 first.
    globalBuff = barIncome = offline = time = 0;
    InitBuff();
}

void LoveMapAttribute::InitBuff() {
    std::erase_if(SavedBoosts(), HasEnded);
    for (const auto& boost : SavedBoosts()) globalBuff += boost->factor;
    // Not in the saved list, so ClearBuff never takes it off again.
    globalBuff += config::GiftBag_DataBase::GetPropertyByID(kIncomeGift)->Reward;
}

LoveMapAttribute::Bonus LoveMapAttribute::GetIndex(const Couple& row) {
    // A stall wins whatever the other columns hold. Otherwise the first positive one in the order
    // below is the couple's only bonus, so a row with both buff and offline counts as
    // GlobalIncome.
    if (NamesStall(row)) return StallIncome;
    const auto buffs = GetBuffs(row);
    for (const Bonus bonus : {GlobalIncome, BarIncome, ServingTime, OfflineIncome}) {
        if (buffs[bonus] > 0) return bonus;
    }
    return None;
}

std::array<float, 5> LoveMapAttribute::GetBuffs(const Couple& row) {
    // The order must match Bonus, which indexes this array. A rate of 0.05 reads as 5.
    return {row.yield * 100, row.buff * 100, row.barIncome * 100, row.time, row.offline * 100};
}

void LoveMapAttribute::AddBonus(const Couple& row, int times) {
    const auto factor = static_cast<float>(times);
    switch (GetIndex(row)) {
        case StallIncome: SetSingleStallAttribute(row, times); break;
        case GlobalIncome: globalBuff += row.buff * factor; break;
        case BarIncome: barIncome += row.barIncome * factor; break;
        case ServingTime: time += row.time * factor; break;
        case OfflineIncome: offline += row.offline * factor; break;
        case None: break;
    }
}

void LoveMapAttribute::SetSingleStallAttribute(const Couple& row, int multiply) {
    if (NamesStall(row)) stallBuffDic[row.stallId] += row.yield * static_cast<float>(multiply);
}

std::string LoveMapAttribute::GetDescribe(const Couple& row, bool isActive) {
    const Bonus bonus = GetIndex(row);
    if (bonus == None) return {};
    return GetYieldDescribe(bonus, {}, FormatNumber(GetBuffs(row)[bonus] * (isActive ? 2.f : 1.f)), row);
}

std::string LoveMapAttribute::GetYieldDescribe(int index, std::string buildName, const std::string& income,
                                               const Couple& row) {
    constexpr int kSheet = 10;
    constexpr std::array kTextOfBonus{30, 32, 31, 33, 34};
    // Keeps None, which is -1, from indexing the array of texts.
    if (index < StallIncome || index > OfflineIncome) return {};
    if (index == StallIncome) {
        buildName = LanguageMgr::GetTranstion(config::StallFood_DataBase::GetPropertyByID(row.stallId)->title);
    }
    return LanguageMgr::GetTranstion(kSheet, kTextOfBonus[index], buildName, income);
}

void LoveMapAttribute::AddGlobeBuff(const std::shared_ptr<BuffData>& data) {
    // Compares pointers, so two separate boosts of equal factor and end both count.
    if (std::ranges::count(SavedBoosts(), data) > 0) return;
    SavedBoosts().push_back(data);
    globalBuff += data->factor;
}

void LoveMapAttribute::ClearBuff() {
    std::erase_if(SavedBoosts(), [this](const auto& boost) {
        if (!HasEnded(boost)) return false;
        // Taken off in the same pass that drops the boost, so the sum and the list stay in step.
        globalBuff -= boost->factor;
        LogInfo("清除buff");
        return true;
    });
}

}  // namespace economy
