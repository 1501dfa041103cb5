/*
 * Lets at most one upgrade slot hold the gift box at a time. Panels ask through IsShowBenefitObj:
 * the holder loses the box once the coins leave the band around needMoney, and while nobody holds
 * it, the first slot that passes Claim takes it. The pause after a use is checked before all this,
 * so during it nothing shows and the holder stays as it was.
 */
#include "screens/facilities/benefit/benefit_mgr.h"

#include "config/app_const.h"
#include "economy/builds/build_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/numbers/time_help.h"
#include "framework/save/player_data_mgr.h"

namespace screens {

using economy::CurrencyType;
using economy::Wallet;

namespace {

constexpr int kFirstChapter = 1, kStallsNeeded = 10;

// For a price of 1000, coins from 500 to 899 qualify. Division drops fractions, so at a price of 1
// both limits are 0 and nothing qualifies.
bool IsInBand(const BigInteger& coins, const BigInteger& price) {
    return coins >= price / 2 && coins < price * 9 / 10;
}

std::int64_t NowInSeconds() {
    return TimeHelp::GetNowTime().ticks / DateTime::kTicksPerSecond;
}

}  // namespace

BenefitModel BenefitModel::Here(int id, int index) {
    return {PlayerDataMgr::Record().curChapterID, id, index};
}

bool BenefitMgr::IsShowBenefitObj(const BigInteger& price, const BenefitModel& slot, bool condition, bool isReset) {
    if (!timeCondition()) return false;
    // Judged by the coins of the holder's own chapter, which need not be the current one.
    if (isShow && !IsInBand(Wallet().GetCurChapterInfo(model.chapterId, CurrencyType::Coin), needMoney)) {
        isShow = false;
        model.Reset();
    }
    if (isReset && model == slot) {
        needMoney = price;
        return Claim(price, slot, condition);
    }
    return isShow ? model == slot : Claim(price, slot, condition);
}

bool BenefitMgr::Claim(const BigInteger& price, const BenefitModel& slot, bool condition) {
    if (!condition || !stallCondition() || remainTimes() < 1) return false;
    if (!IsInBand(Wallet().GetItemNum(CurrencyType::Coin), price)) return false;
    model = slot;
    needMoney = price;
    return isShow = true;
}

void BenefitMgr::Init() {
    timeInterval = config::AppConst().BenefitInterval;
}

void BenefitMgr::ResetData() {
    if (stallCondition()) PlayerDataMgr::Record().useBenefitTimes = kUsesPerDay;
}

void BenefitMgr::RecordTime() {
    lastTime = NowInSeconds();
}

int BenefitMgr::remainTimes() {
    return PlayerDataMgr::Record().useBenefitTimes;
}

// Once met, the condition is remembered and the stalls aren't counted again.
bool BenefitMgr::stallCondition() {
    if (!m_condition) m_condition = economy::BuildMgr::GetAllUnlockStallNumByChapter(kFirstChapter) >= kStallsNeeded;
    return m_condition;
}

// Until the first RecordTime, lastTime is 0 and the pause counts as over.
bool BenefitMgr::timeCondition() const {
    return NowInSeconds() - lastTime > timeInterval;
}

}  // namespace screens
