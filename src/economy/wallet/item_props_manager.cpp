/*
 * Keeps the current chapter's balances in one held record, which ChangeChapter swaps. AddItem
 * scales an amount if asked, stores it through AddCoin and then tells events and missions;
 * CoseItem checks the balance first and takes nothing if it falls short. Ratings and the power
 * budget are worked out from such balances on demand. Income boosts are kept apart, as the wheel's
 * percentage here and as rates read from other services.
 */
#include "economy/wallet/item_props_manager.h"

#include "activities/guests/customer_spe_mgr.h"
#include "config/tables/chapters.h"
#include "customers/catalogue/customer_logic.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/milestones.h"
#include "economy/wallet/love_map_attribute.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "scene/rewards/scene_ui_node.h"
#include "screens/main/missions/mission_mgr.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offers/ad_spot_panel.h"
#include "staff/staff_mgr.h"

namespace economy {
namespace {

bool IsMoney(int kind) {
    return kind == CurrencyType::Coin || kind == CurrencyType::Diamond;
}

float Rating(const BigInteger& stars, int most) {
    constexpr float kBest = APPConst::MaxStarNum;
    // No attainable stars means a rating of 0, not a division by zero. With a best of 5, 30 stars
    // out of 120 give 1.25.
    if (most <= 0) return 0;
    return std::clamp(stars.ToFloat() / static_cast<float>(most) * kBest, 0.f, kBest);
}

/// Short of coins while the investor waits at her spot: she offers hers.
bool OfferInvestorsMoney() {
    constexpr int kInvestor = 4;
    const auto& guests = activities::CustomerSpeMgr::instance;
    const auto investor = guests ? guests->GetCSById(kInvestor) : nullptr;
    // The manager and then the guest must exist before her stage can be read. She must also be in
    // that stage and unlocked, or no offer is made.
    if (!investor || investor->curSRoleStage != activities::SRoleStage::Action ||
        !customers::CustomerLogic::IsUnlock(customers::CusType::Special, kInvestor, 0))
        return false;
    services::AdSpotMgr::Instance().selectCsId = kInvestor;
    UIMgr::ShowPanel<services::AdSpotPanel>(services::AdSpotPanelData{.index = kInvestor});
    return true;
}

void TellShortOf(int kind) {
    PlaySound("g_btn_err");
    if (kind == CurrencyType::Diamond) TipCommonTool::Instance().ShowTip(3, 6);
    if (kind == CurrencyType::Coin && !OfferInvestorsMoney()) TipCommonTool::Instance().ShowTip(3, 3);
}

}  // namespace

void ItemPropsManager::ChangeChapter(int chapterId) {
    items = PlayerDataMgr::Hold(PlayerDataMgr::Record().GetItemSerDatas(chapterId));
}

void ItemPropsManager::AddItem(int id, BigInteger num, bool isFlyAni, bool isHaveBuff) {
    // The factor is a sum of rates, not a product: 1 from offers, 0.5 from the wheel and 0.2 from
    // globalBuff turn 100 into 170. Missions are told the scaled amount.
    if (id == CurrencyType::Coin && isHaveBuff) num = BigInteger(num.ToFloat() * GetAddCoinAllBuff());
    AddCoin(id, num);
    // Raised after the balance is stored, so a listener that reads it gets the new one.
    Events().TriggerEvent(EventKey::ItemNumUpdate, id);
    screens::MissionMgr::Instance().AddMissItemNum(id, num);
    if (isFlyAni && IsMoney(id)) TipCommonTool::Instance().PlayFX(id);
    if (id == CurrencyType::Star) ReportStarsGained();
    if (id == CurrencyType::Bottle) ReportPowerGained();
}

void ItemPropsManager::AddAward(std::span<const AwardData> awards) {
    for (const AwardData& award : awards) AddItem(award.id, award.num);
}

bool ItemPropsManager::CoseItem(int id, const BigInteger& num, bool isNote) {
    // The id needs a row in the item table. Balances go by id, while sounds, tips and the item
    // event go by the row's UserType.
    const int kind = config::Item_DataBase::GetPropertyByID(id)->UserType;
    if (GetItemNum(id) < num) {
        TellShortOf(kind);
        return false;
    }
    items->itemProps[id] -= num;
    if (IsMoney(kind)) PlaySound("d_shop_buybuilding");
    if (isNote) Events().TriggerEvent(EventKey::ItemNumUpdate, kind);
    Events().TriggerEvent(EventKey::MissionKillUpdate);
    return true;
}

void ItemPropsManager::AddCoin(int id, const BigInteger& num) {
    // A negative amount takes away, but no further than 0: 5 plus -8 leaves 0.
    SetNumItem(id, std::max<BigInteger>(GetItemNum(id) + num, 0));
}

BigInteger ItemPropsManager::GetCurChapterInfo(int chapterId, int key) {
    return PlayerDataMgr::Record().GetItemSerDatas(chapterId).itemProps.Get(key);
}

float ItemPropsManager::StarNum() const {
    return Rating(GetItemNum(CurrencyType::Star), GetMaxStarNum());
}

float ItemPropsManager::GetCurChapterStar(int chapterId) {
    return Rating(GetCurChapterInfo(chapterId, CurrencyType::Star), BuildMgr::GetMaxStarNumByChapter(chapterId));
}

int ItemPropsManager::GetMaxStarNum() const {
    return BuildMgr::State().allStarNum;
}

int ItemPropsManager::GetMaxPower() const {
    const int power = GetItemNum(CurrencyType::Bottle).ToInt();
    if (power == 0) return 0;
    // Exact halves go to the even neighbour: 10 at a rate of 1.25 is 12.5 and gives 12.
    return RoundHalfEven(static_cast<float>(power) * staff::StaffMgr::Instance().GetPowerRate(staff::Role::kSuperCook));
}

void ItemPropsManager::InitPower(int chapterId) {
    // Replaces the stored sum, so a repeated call doesn't add the same power twice.
    SetNumItem(CurrencyType::Bottle,
               BuildUpgradeMgr::GetAllPower(chapterId) + staff::StaffMgr::Instance().GetAllPower(chapterId));
}

void ItemPropsManager::AddUserPower(int value) {
    if (Facilities().RemainPower() >= value) Facilities().BookPower(value);
}

float ItemPropsManager::GetAdIncomeBuff() const {
    // The wheel's boost is a whole percentage, so it becomes a float before the division: 50 adds
    // 0.5, where integer division would add 0.
    return static_cast<float>(turntableBuff) / 100 + static_cast<float>(services::AdSpotMgr::Instance().gainIncome);
}

float ItemPropsManager::GetAllCoinBuff() const {
    return LoveMapAttribute::Instance().globalBuff;
}

float ItemPropsManager::GetLoveMapStllBuff(int stallId) const {
    return LoveMapAttribute::Instance().GetStallIncreaseRate(stallId);
}

float ItemPropsManager::GetLoveMapBtBuff() const {
    return LoveMapAttribute::Instance().barIncome;
}

void ItemPropsManager::SetTurnBuff(int value, int time) {
    // Without the top bar there is no countdown to end the boost.
    if (value == turntableBuff || value <= 0 || !UIMgr::GetUI("TopUIPanel")) return;
    TipCommonTool::Instance().PlayFX(CurrencyType::Coin);
    // A different boost stacks on the running one: 50 and then 30 make 80. The sum stays until
    // ResetTurnTableBuff; the event carries the time for the countdown.
    turntableBuff += value;
    Events().TriggerEvent(EventKey::AdSpotBufferTime, services::AdSpotEventData{services::BoostTimer::kWheel, time});
    if (const auto rewards = scene::SceneUINode::Existing()) rewards->PlayerLottlyEff(value);
}

}  // namespace economy
