// The upgrades of furniture, the kitchen, the tray lines and the reception.
#include "customers/catalogue/arrivals.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/base/event_manager.h"

namespace economy {

using namespace APPConst;

namespace {

constexpr int kCleaningCorner = 32013;
// Tray levels 1, 11, 21 and so on each begin a new stage of the line.
constexpr int kTrayLevelsPerStage = 10;

/// A copy; none while the area is locked.
std::optional<BuildDataModel> ItemAt(int areaId, int index) {
    if (!BuildAreaMgr::Instance().GetIsUnLockAreaById(areaId)) return std::nullopt;
    return *BuildUpgradeMgr::GetOrderBuilds(areaId).at(index);
}

// Items with a commboType share an id, so their position has to go along; the others are found by
// id alone.
void SetLevel(const BuildDataModel& item, int level) {
    if (item.commboType != 0) return BuildMgr::UpgradeComBuild(item.id, item.pos, level);
    BuildMgr::UpgradeBuilding(item.id, level);
}

// As advice, a shortage of reviews makes IsReady false, but Buy still goes through.
Gate ReviewsGate(int needed) {
    return Gate::AtLeast(Gate::Reviews, needed, Facilities().GetGoodCommentNum()).AsAdvice();
}

// Binding as it stands: DeskTimeUpgrade uses it so, while RestSeatPurchase softens it to advice.
Gate DeskGate(int needed) {
    return Gate::AtLeast(Gate::DeskLevel, needed, Facilities().GetLevel(zdtId));
}

// The member pointer picks which of the reception's levels goes up: the desk's, its time or its
// seats. Refresh has to follow the change.
void RaiseReception(int UIData::*level) {
    ++(Facilities().GetData(zdtId).*level);
    Facilities().Refresh(zdtId);
}

void RaiseDesk() {
    const int stage = BuildMgr::GetUserBuildLevelById(zdtId);
    // Asked with the desk's level before RaiseReception adds one, so swapping the two steps would
    // shift the level at which the building moves on.
    if (FacilityTables::IsCanUpgradeStage(stage, Facilities().GetLevel(zdtId)))
        BuildMgr::UpgradeBuilding(zdtId, stage + 1);
    RaiseReception(&UIData::curLevel);
    customers::CustomerLogic::ResetCnFlow(true);
}

void AddRestSeat() {
    RaiseReception(&UIData::seatLevel);
    // GetSeatNum is read after the raise, so it counts the new seat, and one less is that seat's
    // zero-based place.
    BuildMgr::AddRestAreaSeat(Facilities().GetSeatNum(zdtId) - 1);
}

}  // namespace

Purchase FurnitureUpgrade(int areaId, int index) {
    const std::optional<BuildDataModel> item = ItemAt(areaId, index);
    if (!item || item->level == kAbsent) return {};
    const Mark mark{item->id, FacilityTables::GetPosById(index, areaId), areaId};
    const auto modelAt = [&](int level) {
        return UIPanelComMgr::GetDataModel(mark.id, mark.index, level, areaId).value();
    };
    const UIDataModel now = modelAt(item->level);
    // A maxLevel of -1 marks a piece that has no steps: its top level comes from the decoration
    // table, and one purchase takes it there directly. Other pieces climb one level at a time.
    const bool isShowpiece = now.maxLevel == -1;
    const int top = isShowpiece ? FacilityTables::GetSpecialDecoration(item->id)->level : now.maxLevel;
    if (item->level >= top) return {};

    const int level = isShowpiece ? top : item->level + 1;
    const UIDataModel next = modelAt(level);
    // Everything is captured by value, because the purchase outlives this call. Both the
    // facility's record and the placed building must get the same level.
    const auto raise = [=] {
        Facilities().SetPieceLevel(mark, level);
        SetLevel(*item, level);
        if (item->id == kCleaningCorner) Events().TriggerEvent(EventKey::CleanerAccelerate);
    };
    Purchase purchase{.price = next.num1, .currency = next.currencyType, .effect = raise};
    // The column num4 has two meanings: reviews needed in the toilets, total cook power elsewhere.
    // Power is booked as a difference, so going from 5 to 8 books 3, while a first level books its
    // whole amount.
    if (areaId == wcAreaId) {
        purchase.gate = ReviewsGate(next.num4);
    } else {
        purchase.power = next.num4 - (item->level > 0 ? now.num4 : 0);
    }
    return purchase;
}

Purchase KitchenUpgrade(int index) {
    const std::optional<BuildDataModel> item = ItemAt(kKitchenArea, index);
    if (!item || item->level == kAbsent || item->level >= kTopBuildLevel) return {};
    const auto& next = *FacilityTables::GetKitchen(item->id, item->level + 1);
    // The kitchen supplies power instead of using it. The table holds totals, so a step from 10 to
    // 14 adds 4 to the wallet as Bottle, and the first level adds its full figure.
    const int gain = next.power - (item->level > 0 ? FacilityTables::GetKitchen(item->id, item->level)->power : 0);
    const auto raise = [=] {
        SetLevel(*item, item->level + 1);
        Wallet().AddItem(CurrencyType::Bottle, gain);
        // The captured copy still has the old level after SetLevel, so this is true only for the
        // first build.
        if (item->level == 0) Events().TriggerEvent(EventKey::UnlockCookStatus);
    };
    return {.price = next.buildPrice,
            .gate = Gate::AtLeast(Gate::Rating, next.starLevel, Wallet().StarNum()),
            .effect = raise};
}

Purchase BuffetUpgrade(int index) {
    const std::optional<BuildDataModel> line = ItemAt(ckAreaId, index);
    if (!line || line->level == kAbsent) return {};
    // The line's own level is its stage, while curLevel counts trays. An unbuilt line starts at
    // tray level 1 without asking for its data.
    const int level = line->level == 0 ? 1 : Facilities().GetData(line->id, index, ckAreaId, line->level).curLevel + 1;
    if (level > maxBuffetLevel) return {};
    const auto raise = [=] {
        Facilities().SetPieceLevel({line->id, index, ckAreaId}, level);
        // Tray level 11 leaves a remainder of 1 and lifts the stage, while 12 doesn't. Tray level
        // 1 passes too, which is how the line gets built.
        if (level % kTrayLevelsPerStage == 1) SetLevel(*line, line->level + 1);
    };
    return {.price = FacilityTables::GetBuffetUpData(index, level)->price, .effect = raise};
}

Purchase DeskUpgrade() {
    const int level = Facilities().GetLevel(zdtId);
    if (level >= config::Reception_DataBase::GetArrayLenth()) return {};
    // The row of the present level holds the price and the reviews for leaving it, so the last row
    // offers nothing.
    const auto& now = *FacilityTables::GetReception(level);
    return {.price = now.price, .gate = ReviewsGate(now.Good), .effect = RaiseDesk};
}

Purchase DeskTimeUpgrade() {
    const int level = Facilities().GetData(zdtId).timeLevel;
    if (level >= config::RecepTakeMealTime_DataBase::GetArrayLenth()) return {};
    const auto& now = *FacilityTables::GetRecepTime(level);
    return {.price = now.price, .gate = DeskGate(now.level), .effect = [] { RaiseReception(&UIData::timeLevel); }};
}

Purchase RestSeatPurchase() {
    const int seats = Facilities().GetData(zdtId).seatLevel;
    // Both the places in the room and the rows in the table limit the seats. Unlike the desk, a
    // seat's price stands in the row it leads to, hence seats + 1.
    if (seats >= std::min(BuildMgr::kRestSeats, config::RecepRestArea_DataBase::GetArrayLenth())) return {};
    const auto& next = *FacilityTables::GetRestArea(seats + 1);
    return {.price = next.price, .gate = DeskGate(next.level).AsAdvice(), .effect = AddRestSeat};
}

}  // namespace economy
