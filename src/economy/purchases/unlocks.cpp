// New stalls, new areas and staff.
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "staff/staff_mgr.h"

namespace economy {

using namespace APPConst;
using staff::StaffMgr;

namespace {

constexpr int kFirstChapter = 1;
constexpr int kLevelsPerStaffStar = 10;

bool IsFirstChapter() {
    return PlayerDataMgr::Record().curChapterID == kFirstChapter;
}

void Build(int id) {
    // An unbuilt item goes to level 1, and one that already stands keeps its level instead of
    // dropping back.
    BuildMgr::UpgradeBuilding(id, std::max(BuildMgr::GetUserBuildLevelById(id), 1));
    // Its first values add its customer places.
    Facilities().GetUIDataModel(id);
}

void BuildStall(int id) {
    Build(id);
    if (id == hxtId && IsFirstChapter()) Events().TriggerEvent(EventKey::GachaBubble, true);
}

// The machine, or the bar with its waiter, is set up before the area is unlocked, so it already
// has a level when TriggerUnlockArea runs. The waiter is taken on here without a payment of his
// own.
void OpenArea(int areaId) {
    if (areaId == kejAreaId) {
        Build(kejId);
        // Elsewhere the machine first shows with its area, and puts up its bubble then.
        if (IsFirstChapter()) Events().TriggerEvent(EventKey::ColaBubble);
    }
    if (areaId == btAreaId) {
        Build(btId);
        StaffMgr::Instance().UpgradeStaff(btFwy);
    }
    BuildAreaMgr::Instance().TriggerUnlockArea(BuildAreaMgr::kArea, areaId);
    if (areaId == eLAreaId) Events().TriggerEvent(EventKey::RankListBtn, Wallet().GetCurChapterStar(kFirstChapter));
}

}  // namespace

Purchase StallPurchase(int id) {
    const BuildRef stall = BuildMgr::UserBuildDir().Get(id);
    // Only a stall at level 0 can be bought: a missing record, or any other level, gives no offer.
    if (!stall || stall->level != 0 || !BuildMgr::IsPlayerNewEffByAreaId(*stall)) return {};
    const auto& food = *BuildMgr::GetStallFoodTable(id);
    const int turn = config::StallUnlockOrder_DataBase::GetPropertyByID(id)->UnLockOrder;
    // A stall with turn 5 opens once the stalls' unlock order has reached 5. This gate is binding.
    return {
        .price = food.buildPrice,
        .power = food.initPower,
        .gate = Gate::AtLeast(Gate::UnlockOrder, turn, BuildAreaMgr::Instance().GetUnlockOrderByType(StallAreaType)),
        .effect = [=] { BuildStall(id); }};
}

Purchase AreaPurchase(int areaId) {
    const BuildAreaMgr& areas = BuildAreaMgr::Instance();
    if (areas.GetIsUnLockAreaById(areaId)) return {};
    const auto& area = *areas.GetBpTable(areaId);
    // Until it is the area's turn the gate is a shut UnlockOrder, so Buy refuses without a tip.
    // Once it is, stars decide, and too few of them bring up the tip for stars.
    const Gate gate = areas.ISCanUnLockData(OtherAreaType, areaId)
                          ? Gate::AtLeast(Gate::Rating, area.needStar, Wallet().StarNum())
                          : Gate{.kind = Gate::UnlockOrder, .isOpen = false};
    return {.price = area.needCoin, .gate = gate, .effect = [=] { OpenArea(areaId); }};
}

Purchase StaffUpgrade(int id) {
    const staff::StaffRef member = StaffMgr::Instance().FindStaffById(id);
    // Describes the level to be reached. An unknown member gives null here, which the next line
    // turns into no offer, so member is valid from there on.
    const staff::StaffValues next = member ? StaffMgr::GetStaffData(id, member->level + 1) : nullptr;
    if (!next || next->level > next->data->maxLevel) return {};
    if (!BuildAreaMgr::Instance().GetIsUnLockAreaById(next->data->UnlockAreaId)) return {};

    // Levels 10, 20 and so on earn a star when the next step costs diamonds. Level 0 also divides
    // evenly by ten, so hiring has to be ruled out separately.
    const bool earnsStar =
        member->level > 0 && member->level % kLevelsPerStaffStar == 0 && next->currencyType == CurrencyType::Diamond;
    // earnsStar was settled from the level at the time of the offer, so UpgradeStaff can't affect
    // it.
    const auto promote = [=] {
        if (earnsStar) ++member->starLevel;
        StaffMgr::Instance().UpgradeStaff(id);
    };
    return {.price = next->price, .currency = next->currencyType, .effect = promote};
}

}  // namespace economy
