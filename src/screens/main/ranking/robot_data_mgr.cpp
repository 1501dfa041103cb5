/*
 * Keeps the saved rivals sorted by roses, gives them random gains, ranks the player against them,
 * and queues and pays the periodic rewards. Rivals, roses and waiting rewards live in the player
 * record, so changes made here go straight into it. GetPlayerRank depends on descending order,
 * which is why GiveRoses sorts once it has added. A reward passes from GetAwardDatas through
 * GetRankAward and SetAward into the record's list and stays there until ClaimAwards empties it
 * and restarts the period.
 */
#include "screens/main/ranking/robot_data_mgr.h"

#include "config/app_const.h"
#include "economy/wallet/item_props_manager.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/core/random.h"
#include "framework/base/event_manager.h"
#include "framework/numbers/time_help.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/game_mgr.h"

namespace screens {

using namespace config;

namespace {

constexpr std::size_t kRivalsWhoGain = 100;
constexpr int kMinutesBetweenGains = 30;
constexpr std::int64_t kSecondsPerHour = 3600;

RowPtr<RankRule_Property> BandAbove(int roseCount) {
    return FindRow(RankRule_DataBase::All(), [=](const auto& band) { return band.roseCount > roseCount; });
}

/// The last row is for everyone beyond its bound.
RowPtr<RankAward_Property> TierOf(int rank) {
    // With bounds 10, 50 and 50, rank 7 takes the first row, 30 the second and 51 the last. A rank
    // within the last bound that no earlier row covers gets null, and so no reward.
    const auto& tiers = RankAward_DataBase::All();
    if (tiers.empty()) return {};
    if (rank > tiers.back().rankRange) return &tiers.back();
    return FindRow(tiers, [&](const auto& tier) { return &tier != &tiers.back() && tier.rankRange >= rank; });
}

void AddRoses(int& roses, int more) {
    // Adding as double keeps the sum from overflowing int before it is narrowed.
    roses = Saturate<int>(static_cast<double>(roses) + more);
}

}  // namespace

PlayerInfo& RobotDataMgr::Info() {
    return *PlayerDataMgr::Record().playerInfo;
}

RecordList<RobotData>& RobotDataMgr::Rivals() {
    return PlayerDataMgr::Record().robotDatas->robots;
}

bool RobotDataMgr::SortList(const std::shared_ptr<RobotData>& x, const std::shared_ptr<RobotData>& y) {
    return x->roseCount > y->roseCount;
}

RowPtr<RankRule_Property> RobotDataMgr::GetIndex(int roseCount) {
    // A band's bound must exceed the count: with bounds 100, 500 and 900, a count of 100 falls in
    // the second band, and 900 or more falls back to the last.
    if (const auto band = BandAbove(roseCount)) return band;
    return RankRule_DataBase::GetPropertyByIndex(RankRule_DataBase::GetArrayLenth() - 1);
}

void RobotDataMgr::Sort() {
    std::ranges::stable_sort(Rivals(), SortList);
}

RecordList<RobotData> RobotDataMgr::Robots() {
    refresh = false;
    RecordList<RobotData> shown = Rivals();
    // Taking the smaller size keeps a short list from being padded with null entries.
    shown.resize(std::min<std::size_t>(shown.size(), kShown));
    InitInRankListRobotName(shown);
    return shown;
}

bool RobotDataMgr::GetPlayerRank(int playerRoseCount, int& number) const {
    // A tie goes to the player: against 900, 500, 500 and 100, a count of 500 stops at index 1 and
    // gives rank 2.
    const auto beaten =
        std::ranges::find_if(Rivals(), [&](auto& rival) { return rival->roseCount <= playerRoseCount; });
    number = static_cast<int>(beaten - Rivals().begin()) + 1;
    if (beaten != Rivals().end()) return true;
    // With no rivals at all there is no list to place the player in.
    if (Rivals().empty()) LogError(fmt::format("playerRoseCount： {}", playerRoseCount));
    if (const auto band = BandAbove(playerRoseCount)) number = band->number;
    return false;
}

void RobotDataMgr::IncreasePlayerRoseCount(int num) {
    AddRoses(Info().roseCount, num);
}

void RobotDataMgr::CountOnlineMinute(int minuteLimit) {
    if (!rankUnlock) return;
    // The value before the increment is tested, so gains fall on 0, 30, 60 and so on; a limit of
    // 60 allows three. Counting continues past the limit.
    const int minute = PlayerDataMgr::Record().onlineTime++;
    if (minute % kMinutesBetweenGains == 0 && minute <= minuteLimit) RobotsGetOnlineRoseCount();
}

void RobotDataMgr::RobotsGetOnlineRoseCount() {
    if (!rankUnlock) return;
    const auto band = GetIndex(Info().roseCount);
    GiveRoses(band->addCount[0], band->addCount[1]);
    refresh = true;
}

void RobotDataMgr::RobotsGetOfflineRoseCount(int maxCount) {
    GiveRoses(0, maxCount);
}

void RobotDataMgr::GiveRoses(int low, int end) {
    // Sorting waits for the loop to end, since a reshuffle midway could give one rival two gains
    // and another none.
    for (std::size_t i = 0; i < std::min(Rivals().size(), kRivalsWhoGain); ++i) {
        AddRoses(Rivals()[i]->roseCount, Random::HalfOpen(low, end));
    }
    Sort();
}

void RobotDataMgr::IncreaseRoseCountPerDay() {
    if (rankUnlock) Events().TriggerEvent(EventKey::AwardTip);
}

std::int64_t RobotDataMgr::SecondsToAward() {
    // A period begun at 1,000,000 with the clock at 1,100,000 gives 1,000,000 - 840,800 = 159,200
    // seconds.
    return Info().getAwardTime - (GameMgr::CurrentDateTime() - kAwardPeriod);
}

void RobotDataMgr::RestartPeriod() {
    Info().getAwardTime = GameMgr::TotalSeconds(TimeHelp::GetNowTime().Date());
}

RecordList<RankAwardData>& RobotDataMgr::PendingAwards() {
    return PlayerDataMgr::Record().rankAward->awards;
}

RecordList<RankAwardData>& RobotDataMgr::GetAwardDatas(int number) {
    // Rewards still unclaimed are left alone, so asking again adds nothing to them.
    if (IsAwardDue() && PendingAwards().empty()) GetRankAward(Info().lastRank = number);
    return PendingAwards();
}

void RobotDataMgr::GetRankAward(int rank) {
    const auto tier = TierOf(rank);
    if (!tier) return;
    const auto add = [this](RankAwardData award) { SetAward(std::make_shared<RankAwardData>(award)); };
    if (tier->diamondAward != -1) add({kDiamonds, tier->diamondAward, -1});
    if (tier->incomeBuff[0] != -1) add({kBoost, tier->incomeBuff[1], tier->incomeBuff[0]});
}

void RobotDataMgr::SetAward(const std::shared_ptr<RankAwardData>& data) {
    // Pointers are compared, not contents, so two separate rewards with equal values both stay.
    if (std::ranges::count(PendingAwards(), data) == 0) PendingAwards().push_back(data);
}

void RobotDataMgr::ClaimAwards() {
    // The list is emptied before anything is paid, so code reached while paying finds nothing left
    // to claim.
    for (const auto& award : std::exchange(PendingAwards(), {})) {
        if (award->type == kDiamonds) economy::Wallet().AddItem(economy::CurrencyType::Diamond, award->count);
        if (award->type != kBoost) continue;
        // A count of 2 and a rate of 150 give a boost of 1.5 that ends 7,200 seconds from now.
        const BuffData boost{GameMgr::CurrentDateTime() + award->count * kSecondsPerHour, award->rate / 100.f};
        economy::LoveMapAttribute::Instance().AddGlobeBuff(std::make_shared<BuffData>(boost));
    }
    RestartPeriod();
    Events().TriggerEvent(EventKey::AwardTip);
}

void RobotDataMgr::GetIconByType(int type, const std::vector<int>& arr) {
    const HeadIconRow icon = FindRow(PlayerHeadIcon_DataBase::All(), [&](const auto& row) {
        if (row.type != type || row.condition[0] != arr.at(0)) return false;
        // Customers need both values to match, offers need the second to reach the row's
        // threshold, and other types look at the first value alone.
        if (type == kForCustomer) return row.condition[1] == arr.at(1);
        return type != kForOffers || arr.at(1) >= row.condition[1];
    });
    if (icon) LogInfo(fmt::format("Icon:  {0}", icon->id));
    Events().TriggerEvent(EventKey::ShowNewHeadIcon, icon ? Payload(icon) : Payload());
}

void RobotDataMgr::AddNewPlayerIcon(const PlayerIconData& data) {
    if (std::ranges::count(Info().playerIcons, data.id, &PlayerIconData::id) > 0) return;
    Info().playerIcons.push_back(std::make_shared<PlayerIconData>(data));
}

bool RobotDataMgr::IconIsNew() {
    return std::ranges::any_of(Info().playerIcons, &PlayerIconData::isNew);
}

}  // namespace screens
