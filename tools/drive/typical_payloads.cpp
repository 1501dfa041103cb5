/*
 * Builds sample data for a panel from its name, so that it can be opened without playing up to the
 * point where the game would open it. One function compares the name with each known panel and
 * returns at the first match. Some payloads are plain constants, while others are read from the
 * player's record, the builds or the activity managers, which must therefore be loaded first. A
 * few cases also change the game's state, by calling in a guest or by writing to the carnival's
 * data.
 */
#include "drive/typical_payloads.h"

#include "activities/carnival/carnival_panels.h"
#include "activities/catalogue/cus_map_panels.h"
#include "activities/couples/love_data_mgr.h"
#include "activities/couples/love_panels.h"
#include "activities/couples/new_hand_book_panel.h"
#include "activities/guests/customer_spe_mgr.h"
#include "activities/guests/guest_panels_data.h"
#include "activities/lottery/lottery_panel.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/numbers/time_help.h"
#include "framework/panels/com_dialog_panel.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/loading_panel.h"
#include "screens/facilities/benefit/benefit_panel.h"
#include "screens/facilities/furniture/area_browser_panel.h"
#include "screens/facilities/panel_data.h"
#include "screens/facilities/restock/replenishment_panel.h"
#include "screens/facilities/stalls/food_upgrade_pop.h"
#include "screens/main/widgets/com_reward_panel.h"
#include "screens/main/widgets/game_pause_panel.h"
#include "services/offers/ad_event_mgr.h"
#include "services/offers/ad_spot_panel.h"
#include "services/offline/off_line_panel.h"
#include "tilegame/panels/item_buy_panel.h"
#include "tilegame/panels/victory_panel.h"

namespace drive {

using namespace framework;
using namespace config::APPConst;

namespace {

/// The stall that every restaurant starts with.
constexpr int kFirstStall = 12013;

/// The guest of that kind, called in at once if it isn't already here.
activities::CustomerSpe* GuestOf(int kind) {
    // Null if there is no director, or if the guest still can't be found after loading. The
    // pointer is borrowed from the handle, so the caller doesn't own the guest.
    const auto& director = activities::CustomerSpeMgr::instance;
    if (!director) return nullptr;
    if (!director->GetCSById(kind)) director->LoadCus(kind);
    const Handle<activities::CustomerSpe> guest = director->GetCSById(kind);
    return guest ? guest.operator->() : nullptr;
}

// Asks the upgrade manager which panel it would open for this build and keeps only the payload, so
// the data agrees with what the game itself would pass. The id must belong to one of the player's
// builds, because its area is read straight away.
PanelPayload AsIfTapped(int id) {
    const economy::BuildRef build = economy::BuildMgr::GetUserBuildDataById(id);
    return economy::BuildUpgradeMgr::PanelFor(build, build->areaIndex).payload;
}

}  // namespace

// Names are compared exactly, case included.
PanelPayload TypicalPayload(std::string_view panel) {
    // Read before any name is compared, so the player's record is needed even for panels that take
    // no chapter.
    const int chapter = PlayerDataMgr::Record().curChapterID;
    if (panel == "LoadingPanel") return LoadingPanelData{.chapter = chapter, .isChangeChapter = true};
    // Two hours and five minutes, so both hours and minutes have something to show.
    if (panel == "OffLinePanel") return services::OffLinePanelData{.minute = 125};
    if (panel == "ComDialogPanel") return ComDialogPanelData{.imagePath = "chef", .content = "Soup?", .title = "Chef"};
    if (panel == "StallPanel") return AsIfTapped(kFirstStall);
    if (panel == "BarPanel") return AsIfTapped(btId);
    if (panel == "AreaUnlockPanel") return screens::AreaUnlockPanelData(btAreaId, 0);
    if (panel == "ColaMachinePanel") return screens::ColaMachinePanelData(kejAreaId);
    if (panel == "ReplenishmentPanel") return screens::ReplenishmentPanelData{.id = kFirstStall};
    if (panel == "FoodUpgradePop") return screens::FoodUpgradePopData{.id = kFirstStall, .foodLevel = 25};
    if (panel == "RepastPanel") return screens::RepastPanelData(ptAreaId);
    if (panel == "ToiletPanel") return screens::ToiletPanelData(wcAreaId);
    if (panel == "KitchenPanel") return screens::KitchenPanelData(economy::kKitchenArea);
    if (panel == "BuffetPanel") return screens::BuffetPanelData(ckAreaId);
    if (panel == "ReceptionPanel") return screens::ReceptionPanelData(ctrkAreaId);
    if (panel == "ChairPanel") return screens::ChairPanelData(ptAreaId, ptSeatId, -1);
    if (panel == "CookPanel") return screens::CookPanelData(economy::kKitchenArea, cfId, -1);
    // One and a half times the coins in hand, so 1000 coins give 1500. The multiplication must
    // come first, since 3 / 2 on its own is 1 in whole numbers.
    if (panel == "BenefitPanel")
        return screens::BenefitPanelData{.benefit = economy::Wallet().GetItemNum(economy::CurrencyType::Coin) * 3 / 2};
    if (panel == "ComRewardPanel") return screens::ComRewardPanelData{.awardData = {{1, 2500}, {4, 10}}};
    // Taken at the moment of the call, so the pause has only just begun.
    if (panel == "GamePausePanel") return screens::GamePausePanelData{.pauseTime = TimeHelp::GetNowTime()};
    if (panel == "VictoryPanel") return tilegame::VictoryPanelData{.startNum = 3, .level = 1};
    if (panel == "NewHandBookPanel") {
        // The first entry stands for them all; at() throws if the list is empty.
        return activities::NewHandBookPanelData::Love(activities::LoveDataMgr::Instance().DataList().at(0));
    }
    if (panel == "LoveDetailPanel") {
        return activities::LoveDetailPanelData{.model = activities::LoveDataMgr::Instance().DataList().at(0)};
    }
    if (panel == "CusMapInfoPanel") {
        // The index comes from the same record as the data, so the two can't disagree.
        const auto first = customers::CustomerLogic::GetAllCusData(1).at(0);
        return activities::CusMapInfoPanelData{.cmd = first, .index = first.orderIndex};
    }
    if (panel == "CusMapPanel") return activities::CusMapPanelData{.pageIndex = 0};
    if (panel == "LotteryPanel") return activities::LotteryPanelData{.TimeDownSeconds = 60};
    if (panel == "CarnivalPanel") return activities::CarnivalPanelData{.remainTime = 90};
    // The payload itself is empty. What is set up here is the shared carnival data, reached
    // through a reference, so the ratio and the rank stay changed after the panel is closed.
    if (panel == "CarnivalSettingPanel") {
        // As a VIP carnival that ended in 37th place.
        services::CarnivalSerData& carnival = services::AdEventMgr::Instance().GetCarnivalSerData();
        carnival.awardRatio = config::Carnival_DataBase::All()[0].VipMul;
        carnival.curRank = 37;
        return activities::CarnivalSettingPanelData{};
    }
    if (panel == "ItemBuyPanel") return tilegame::ItemBuyPanelData{.itemId = 11};
    if (panel == "RoleDialoguePanel")
        return activities::RoleDialoguePanelData{.csp = GuestOf(activities::GuestKind::kInvestor)};
    if (panel == "ClownGamePanel") return activities::ClownGamePanelData{.csp = GuestOf(activities::GuestKind::kClown)};
    if (panel == "AdSpotPanel") return services::AdSpotPanelData{.index = services::AdSpotPanelData::kCupid};
    // A name that isn't listed gets an empty payload rather than an error.
    return {};
}

}  // namespace drive
