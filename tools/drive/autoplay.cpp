#include "drive/autoplay.h"

#include <nlohmann/json.hpp>

#include "config/tables/chapters.h"
#include "config/tables/stalls.h"
#include "drive/game_commands.h"
#include "drive/targets.h"
#include "drive/tutorial.h"
#include "economy/builds/build_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/world/world.h"
#include "framework/base/event_manager.h"
#include "framework/numbers/time_help.h"
#include "framework/panels/panel_table.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/globe_function.h"
#include "framework/startup/scene_change_mgr.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/camera/restaurant_camera.h"
#include "screens/main/map/map_mgr.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/shop/daily_gift.h"
#include "staff/staff_mgr.h"

namespace drive {

using namespace economy;
using screens::MissionMgr;
using screens::NewMissionType;

namespace {

/// A player glances at the restaurant this often, and looks over what is for sale every few glances.
constexpr double kGlanceSeconds = 2;
constexpr int kGlancesPerShopping = 3;
/// Well inside the game's own idle pause.
constexpr double kMostSecondsWithoutTouch = 240;
/// While saving for a mission's target, anything this much cheaper is still worth buying.
constexpr double kSmallChange = 0.05;

/// Views and dialogs wait for the player; whatever else shows goes by itself.
bool WaitsForPlayer(std::string_view name) {
    if (name == "GamePausePanel") return true;
    const auto traits = std::ranges::find(PanelTable(), name, &PanelTraits::name);
    return traits != PanelTable().end() && (traits->uiLevel == UILevel::View || traits->uiLevel == UILevel::Dialog);
}

/// The ids that a purchase needs, for everything that a mission can name.
std::vector<Purchase> PurchasesFor(NewMissionType type, int subject) {
    using enum NewMissionType;
    std::vector<Purchase> all;
    const auto furnitureOf = [&](int id) {
        for (const int areaId : {APPConst::ptAreaId, APPConst::wcAreaId, APPConst::eLAreaId, APPConst::ltAreaId,
                                 kKitchenArea, APPConst::ckAreaId}) {
            const Builds items = BuildUpgradeMgr::GetOrderBuilds(areaId);
            for (int i = 0; i < std::ssize(items); ++i) {
                if (!items[i] || items[i]->id != id) continue;
                if (areaId == kKitchenArea)
                    all.push_back(KitchenUpgrade(i));
                else if (areaId == APPConst::ckAreaId)
                    all.push_back(BuffetUpgrade(i));
                else
                    all.push_back(FurnitureUpgrade(areaId, i));
            }
        }
    };
    switch (type) {
        case Build1:
        case Build2:
        case Build3:
        case Build4:
        case Build5:
        case Build6:
            if (config::StallFood_DataBase::GetPropertyByID(subject)) {
                for (const auto offer : {StallPurchase, FoodUpgrade, CapacityUpgrade, InventoryUpgrade})
                    all.push_back(offer(subject));
            }
            if (subject == APPConst::btId) all.push_back(BarTimeUpgrade());
            furnitureOf(subject);
            break;
        case ZDT1:
        case ZDT2:
        case ZDT3:
            for (const auto offer : {DeskUpgrade, DeskTimeUpgrade, RestSeatPurchase}) all.push_back(offer());
            break;
        case FBJ1:
        case FBJ2: {
            // The goods that it names, which wait for room among the others.
            const auto& goods = Facilities().ItemDataList();
            for (int i = 0; i < std::ssize(goods); ++i) {
                if (goods.at(i)->itemId == subject) all.push_back(GoodsPurchase(i));
            }
            all.push_back(VendingUpgrade());
            break;
        }
        case FBJ3: all.push_back(VendingUpgrade()); break;
        case Bar:
            for (const auto offer : {FoodUpgrade, CapacityUpgrade}) all.push_back(offer(APPConst::btId));
            all.push_back(BarTimeUpgrade());
            break;
        case Area1: all.push_back(AreaPurchase(subject)); break;
        case Staff1:
        case Staff2: all.push_back(StaffUpgrade(subject)); break;
        case Staff3:
            for (const auto& member : staff::StaffMgr::Instance().Staffs()) {
                if (member->skillType == subject) all.push_back(StaffUpgrade(member->id));
            }
            break;
        case Area2: {
            // What raises an area's output: its furniture, and in the kitchen the cooks as well.
            if (subject == APPConst::ctrkAreaId) all.push_back(DeskUpgrade());
            const Builds items = BuildUpgradeMgr::GetOrderBuilds(subject);
            for (int i = 0; i < std::ssize(items); ++i) {
                if (subject == kKitchenArea)
                    all.push_back(KitchenUpgrade(i));
                else if (subject == APPConst::ckAreaId)
                    all.push_back(BuffetUpgrade(i));
                else if (subject == APPConst::wcAreaId)
                    all.push_back(FurnitureUpgrade(subject, i));
            }
            if (subject != kKitchenArea) break;
            for (const auto& member : staff::StaffMgr::Instance().Staffs()) {
                if (member->skillType == staff::Role::kCook || member->skillType == staff::Role::kSuperCook)
                    all.push_back(StaffUpgrade(member->id));
            }
            break;
        }
        default: break;
    }
    std::erase_if(all, [](const Purchase& purchase) { return !purchase.IsAllowed(); });
    return all;
}

std::vector<Purchase> MissionPurchases() {
    const MissionMgr& missions = MissionMgr::Instance();
    if (!missions.tableData || missions.GetCurMissionState() != MissionMgr::kActive) return {};
    const config::TaskList_Property& row = *missions.tableData;
    return PurchasesFor(static_cast<NewMissionType>(row.TaskType), row.TaskParam.empty() ? 0 : row.TaskParam[0]);
}

/// Goods for the vending machine: bought again and again, and no step forward.
bool IsRestock(const Purchase& purchase) {
    return purchase.gate.kind == Gate::RoomInMachine;
}

const Purchase* Cheapest(const std::vector<Purchase>& offers, int currency) {
    const Purchase* best = nullptr;
    for (const Purchase& offer : offers) {
        if (offer.currency == currency && (!best || offer.price < best->price)) best = &offer;
    }
    return best;
}

class Player {
public:
    Player(Driver& driver, Json& reply) : driver(driver), reply(reply) {}

    void Play(double minutes) {
        const std::int64_t end = Time::FrameCount() + RoundHalfEven(minutes * 60 / Driver::kStep);
        std::int64_t nextSample = Time::FrameCount();
        Json series = Json::array();
        for (int glance = 0; Time::FrameCount() < end; ++glance) {
            if (Time::FrameCount() >= nextSample) {
                series.push_back(Sample());
                nextSample += RoundHalfEven(60 / Driver::kStep);
            }
            Glance(glance % kGlancesPerShopping == 0);
            // A glance that shopped, travelled or waited for a panel may already have run past the end.
            driver.Frames(
                std::min<std::int64_t>(RoundHalfEven(kGlanceSeconds / Driver::kStep), end - Time::FrameCount()));
        }
        series.push_back(Sample());
        driver.tally.minutes += minutes;
        if (!entered.empty()) reply["entered"] = entered;
        reply["purchases"] = bought;
        reply["restocks"] = restocked;
        reply["missions"] = claimed;
        reply["collected"] = collected;
        reply["closed"] = closed;
        reply["left"] = Left();
        reply["built"] = IsBuilt();
        reply["complete"] = IsComplete();
        reply["series"] = std::move(series);
        reply["faults"] = faults;
    }

private:
    void Glance(bool isShopping) {
        WaitForChapter(driver);
        ClearPanels();
        Collect();
        ClaimMission();
        CollectDailyGift();
        if (isShopping) Shop();
        if (isShopping && MoveOn()) return;
        if (Time::FrameCount() - lastTouch > RoundHalfEven(kMostSecondsWithoutTouch / Driver::kStep)) Touch();
    }

    void Touch() {
        // A look at what the coins are. The bubble stays until tapped again, and would catch every other tap.
        const auto tapCoins = [this] { return TryTap("TopUIPanel//moneyButton") || TryTap("moneyButton"); };
        if (tapCoins()) {
            driver.Wait(kGlanceSeconds);
            tapCoins();
        } else {
            driver.Press(Key::End);
        }
        lastTouch = Time::FrameCount();
    }

    bool TryTap(std::string_view path) {
        try {
            driver.Tap(path);
        } catch (const Error&) {
            return false;
        }
        lastTouch = Time::FrameCount();
        return true;
    }

    /// While a panel slides in.
    bool TapOnceReachable(std::string_view path) {
        return driver.WaitUntil([&] { return IsReachable(path); }, kPatience) && TryTap(path);
    }

    bool TryTap(Handle<Node> node) {
        if (!TryPointToTap(node)) return false;
        driver.Tap(node);
        lastTouch = Time::FrameCount();
        return true;
    }

    /// Whatever has popped up: a payout is taken, anything else is closed by its own button once that shows. One
    /// that a player couldn't close is a fault; it is put away all the same, to play on.
    void ClearPanels() {
        const auto panels = UIPanelManager::Existing();
        if (!panels) return;
        for (const std::string& name : panels->ShowingNames()) {
            if (!WaitsForPlayer(name) || !UIMgr::IsShowing(name)) continue;
            const std::vector<std::string_view> buttons = ClosingButtons(name);
            if (!buttons.empty()) {
                if (std::ranges::none_of(buttons, IsReachable)) CloseCoinsTip();
                const bool isTapped =
                    driver.WaitUntil([&] { return std::ranges::any_of(buttons, IsReachable); }, kPatience) &&
                    std::ranges::any_of(buttons, [&](std::string_view path) { return TryTap(path); });
                if (!isTapped)
                    Fault(fmt::format("autoplay: {} can't be closed, {}", name, WhyNotTappable(buttons)));
                else if (!driver.WaitUntil([&] { return !UIMgr::IsShowing(name); }, kPatience))
                    Fault(fmt::format("autoplay: {} stays open after a tap on its button", name));
            } else {
                // Else a panel that no one can close would pass unseen.
                Fault(fmt::format("autoplay: {} turned up, and autoplay knows no button that closes it", name));
            }
            if (UIMgr::IsShowing(name)) UIMgr::HideUI(name);
            closed[name] = closed.value(name, 0) + 1;
            driver.Frames(1);
        }
    }

    /// What a player taps to close each, of what turns up in play.
    static std::vector<std::string_view> ClosingButtons(std::string_view name) {
        if (name == "GamePausePanel") return {"GamePausePanel/close"};
        if (name == "OffLinePanel") return {"colse_btn"};
        if (name == "ComRewardPanel") return {"ComRewardPanel/window/getBtn"};
        // A new customer's card, or a couple's.
        if (name == "NewHandBookPanel") return {"blue_btn", "red_btn"};
        return {};
    }

    /// The coins counter's tip, while open, takes the next tap wherever it lands, and a player's tap closes it.
    void CloseCoinsTip() { TryTap("TopUIPanel/CloseButton"); }

    static bool IsReachable(std::string_view path) {
        return std::ranges::any_of(FindByPath(path), [](Handle<Node> node) { return TryPointToTap(node).has_value(); });
    }

    /// The money that waits over waiters and the vending machine. Off screen, a player scrolls to it, and behind a
    /// panel, closes that and waits for the way to clear; one that can't be reached even so is a fault, and its press
    /// is made all the same, to play on.
    void Collect() {
        for (const Handle<scene::ClickGainGold>& bubble : GetWorld().FindAll<scene::ClickGainGold>()) {
            if (!bubble->node->IsActiveInTree() || !bubble->GetGameObjectActive() || bubble->GoldNum() <= 0) continue;
            const Handle<Node> button = bubble->button->node;
            // A card that pops up while the way clears is closed too, as a player would close it.
            for (int tries = 0; tries < 2 && !TryPointToTap(button); ++tries) {
                if (bubble->followTf) ScrollTo(bubble->followTf);
                CloseCoinsTip();
                // A panel that closes may let a waiting card show, and a player closes that too.
                driver.WaitUntil(
                    [&] {
                        ClearPanels();
                        return TryPointToTap(button).has_value();
                    },
                    kPatience);
            }
            if (!bubble->node->IsActiveInTree() || bubble->GoldNum() <= 0) continue;
            if (!TryTap(button)) {
                Fault(fmt::format("autoplay: a tip can't be collected, {} {}", button->Path(), WhyNot(button)));
                bubble->button->Submit();
            }
            collected["tips"] = collected.value("tips", 0) + 1;
        }
    }

    /// What a player would meet and autoplay steps around: in the reply, and with the game's own faults.
    void Fault(const std::string& text) {
        ReportFault(text);
        if (std::ranges::find(faults, text) == faults.end()) faults.push_back(text);
    }

    /// As a drag would move the camera, within its bounds, to bring a place into the middle of the view.
    void ScrollTo(Handle<Node> place) {
        const auto camera = GetWorld().FindFirst<scene::RestaurantCamera>();
        if (!camera || !camera->m_canMoveCamera) return;
        camera->MMoveCamerToTargetPos(place->Position());
        driver.Frames(1);
    }

    /// Of the first that shows, or else of the first there is.
    static std::string WhyNotTappable(const std::vector<std::string_view>& paths) {
        std::vector<Handle<Node>> matches;
        for (const std::string_view path : paths) std::ranges::copy(FindByPath(path), std::back_inserter(matches));
        if (matches.empty()) return fmt::format("there is no \"{}\"", paths.front());
        const auto shown = std::ranges::find_if(matches, &Node::IsActiveInTree);
        const Handle<Node> node = shown != matches.end() ? *shown : matches.front();
        return fmt::format("{} {}", node->Path(), WhyNot(node));
    }

    void ClaimMission() {
        MissionMgr& missions = MissionMgr::Instance();
        if (missions.GetCurMissionState() != MissionMgr::kComplete) return;
        // What the mission panel's button does.
        if (!missions.ClaimReward()) return;
        Events().TriggerEvent(EventKey::MissionUpdate);
        ++claimed;
        ++driver.tally.missions;
    }

    void CollectDailyGift() {
        if (Time::FrameCount() < nextGiftTry || !services::DailyGiftItem::IsCollectable()) return;
        // What was just closed may still be on its way out, over the shop.
        ClearPanels();
        driver.Wait(kClosingSeconds);
        ClearPanels();
        driver.Wait(kClosingSeconds);
        CloseCoinsTip();
        UIMgr::ShowPanel("GameMallPanel", services::GameMallPanelData{});
        const bool isCollected = TapOnceReachable("GetRewardBtn");
        if (!TapOnceReachable("GameMallPanel/window/close_btn")) {
            Fault(fmt::format("autoplay: GameMallPanel can't be closed, {}",
                              WhyNotTappable({"GameMallPanel/window/close_btn"})));
            UIMgr::HideUI("GameMallPanel");
        }
        driver.Frames(1);
        const char* outcome = isCollected && !services::DailyGiftItem::IsCollectable() ? "gift" : "gift missed";
        collected[outcome] = collected.value(outcome, 0) + 1;
        constexpr double kRetrySeconds = 60;
        nextGiftTry = Time::FrameCount() + RoundHalfEven(kRetrySeconds / Driver::kStep);
    }

    /// Missions' targets first, then the cheapest of what is offered.
    void Shop() {
        NoteWait(std::ranges::any_of(AllPurchases(), [](const Purchase& offer) {
            return offer.currency == CurrencyType::Coin && !IsRestock(offer) && offer.IsReady();
        }));
        for (int count = 0; count < kMostPurchasesAtOnce; ++count) {
            if (!BuyNext(CurrencyType::Coin) && !BuyNext(CurrencyType::Diamond)) return;
        }
    }

    /// Diamonds go the same way as coins, on staff stars and showpieces.
    bool BuyNext(int currency) {
        const std::vector<Purchase> targets = MissionPurchases();
        const Purchase* target = Cheapest(targets, currency);
        if (target && target->CanAfford()) {
            Buy(*target);
            return true;
        }
        std::vector<Purchase> offers = AllPurchases();
        std::erase_if(offers, [](const Purchase& offer) { return !offer.IsAllowed(); });
        const Purchase* next = Cheapest(offers, currency);
        if (!next || !next->CanAfford()) return false;
        if (target && next->price.ToDouble() > target->price.ToDouble() * kSmallChange) return false;
        Buy(*next);
        return true;
    }

    /// How long nothing on offer has been affordable.
    void NoteWait(bool isAffordable) {
        if (!isAffordable) return;
        longestWait = std::max(longestWait, Time::FrameCount() - lastAffordable);
        lastAffordable = Time::FrameCount();
    }

    void Buy(Purchase purchase) {
        if (!purchase.Buy()) Fail("a purchase that was ready was refused");
        if (IsRestock(purchase)) {
            ++restocked;
        } else {
            ++driver.tally.purchases;
            ++bought;
        }
        driver.Frames(1);
    }

    /// What is still for sale, by what it waits for.
    static Json Left() {
        constexpr std::array<const char*, 8> kNames = {"money",   "order", "food level", "rating",
                                                       "reviews", "desk",  "machine",    "room in machine"};
        Json left = Json::object();
        for (const Purchase& offer : AllPurchases()) {
            if (IsRestock(offer)) continue;
            const char* name = offer.currency != CurrencyType::Coin ? "diamonds"
                               : !offer.HasPower()                  ? "power"
                               : offer.gate.isOpen                  ? "money"
                                                                    : kNames.at(offer.gate.kind);
            left[name] = left.value(name, 0) + 1;
        }
        return left;
    }

    /// Nothing left for coins; what diamonds buy may have to wait for them.
    static bool IsBuilt() {
        return std::ranges::none_of(AllPurchases(), [](const Purchase& offer) {
            return offer.currency == CurrencyType::Coin && !IsRestock(offer);
        });
    }

    /// Nothing for coins, no diamonds for what is left, and the mission waits for what can't be bought now.
    static bool IsDoneHere() {
        if (!IsBuilt()) return false;
        const bool canPayDiamonds = std::ranges::any_of(AllPurchases(), [](const Purchase& offer) {
            return offer.currency == CurrencyType::Diamond && offer.IsReady();
        });
        const MissionMgr& missions = MissionMgr::Instance();
        const bool isMissionWaiting = missions.tableData && missions.GetCurMissionState() == MissionMgr::kActive;
        return !canPayDiamonds && (!isMissionWaiting || !MissionPurchases().empty());
    }

    static bool IsComplete() {
        const MissionMgr& missions = MissionMgr::Instance();
        return IsEverythingBought() && (!missions.tableData || missions.GetCurMissionState() == MissionMgr::kClaimed);
    }

    /// Into a restaurant when it first opens. Once nothing is left here that can be bought now or later, nor a
    /// mission that time alone will meet, on to another restaurant that wasn't left complete; one that was left
    /// unfinished is looked at again after a while, when diamonds or time may have moved it on.
    bool MoveOn() {
        const int here = PlayerDataMgr::Record().curChapterID;
        screens::MapMgr& map = screens::MapMgr::Instance();
        const float stars = map.GetAllStars();
        int destination = 0;
        for (const auto& chapter : map.GetAllMapData()) {
            const auto row = config::Map_DataBase::GetPropertyByID(chapter->Id);
            if (!row || chapter->Id > SceneChangeMgr::Instance().maxChapterNum) continue;
            if (!chapter->isUnlock && stars >= row->NeedStar) destination = chapter->Id;
        }
        const bool isNew = destination != 0;
        if (!destination && IsDoneHere()) {
            const std::int64_t revisit = RoundHalfEven(kRevisitMinutes * 60 / Driver::kStep);
            for (const auto& chapter : map.GetAllMapData()) {
                if (!chapter->isUnlock || chapter->Id == here || driver.tally.leftComplete.contains(chapter->Id))
                    continue;
                const auto left = driver.tally.leftUnfinished.find(chapter->Id);
                if (left != driver.tally.leftUnfinished.end() && Time::FrameCount() - left->second < revisit) continue;
                destination = chapter->Id;
                break;
            }
        }
        if (!destination || destination == here) return false;
        // A restaurant left for a new one is worth coming back to at once.
        if (IsComplete())
            driver.tally.leftComplete.insert(here);
        else if (isNew)
            driver.tally.leftUnfinished.erase(here);
        else
            driver.tally.leftUnfinished[here] = Time::FrameCount();

        CloseCoinsTip();
        UIMgr::ShowPanel("MapPanel");
        const std::string row = fmt::format("/row{}/", destination - 1);
        Handle<Node> enter;
        const auto isReachable = [&] {
            for (const Handle<Node>& button : FindByPath("enterBtn")) {
                if (button->Path().find(row) != std::string::npos && TryPointToTap(button)) enter = button;
            }
            return static_cast<bool>(enter);
        };
        constexpr double kMapSlidesIn = 3;
        if (!driver.WaitUntil(isReachable, kMapSlidesIn)) Fail("the map has no way into {}", destination);
        TryTap(enter);
        WaitForChapter(driver);
        if (PlayerDataMgr::Record().curChapterID != destination) Fail("the map didn't take us to {}", destination);
        entered.push_back(destination);
        return true;
    }

    Json Sample() {
        const double wait = std::max(longestWait, Time::FrameCount() - lastAffordable) * Driver::kStep;
        longestWait = 0;
        const ItemPropsManager& wallet = Wallet();
        const std::optional<DateTime> start = driver.Options().clock;
        const double clockMinutes = start ? TimeHelp::GetNowTime().SecondsSince(*start) / 60 : 0;
        return Json::array({RoundHalfEven(Time::FrameCount() * Driver::kStep / 6) / 10.0,
                            RoundHalfEven(clockMinutes * 10) / 10.0, wallet.GetItemNum(CurrencyType::Coin).ToDouble(),
                            BuildMgr::GetEffPerMinGetCoin(), RoundHalfEven(wallet.StarNum() * 1000) / 1000.0,
                            driver.tally.purchases, PlayerDataMgr::Record().curChapterID, RoundHalfEven(wait),
                            driver.tally.missions});
    }

    static constexpr int kMostPurchasesAtOnce = 20;
    static constexpr double kClosingSeconds = 1;
    /// While a panel slides in, or something in the way goes.
    static constexpr double kPatience = 2;
    static constexpr double kRevisitMinutes = 30;

    Driver& driver;
    Json& reply;
    std::int64_t lastTouch = Time::FrameCount();
    std::int64_t lastAffordable = Time::FrameCount(), longestWait = 0, nextGiftTry = 0;
    int bought = 0, restocked = 0, claimed = 0;
    Json collected = Json::object(), closed = Json::object(), entered = Json::array();
    std::vector<std::string> faults;
};

}  // namespace

bool IsEverythingBought() {
    return std::ranges::none_of(AllPurchases(), [](const Purchase& offer) { return !IsRestock(offer); });
}

std::vector<int> ChaptersWithEveryMissionDone() {
    std::vector<int> done;
    for (const auto& chapter : screens::MapMgr::Instance().GetAllMapData()) {
        if (chapter->isUnlock && PlayerDataMgr::Record().GetMissionSerData(chapter->Id).curMisId == -1)
            done.push_back(chapter->Id);
    }
    return done;
}

void Autoplay(Driver& driver, double minutes, Json& reply) {
    if (minutes <= 0) Fail("autoplay needs a number of minutes");
    WaitForChapter(driver);
    // A player's first minutes go to the tutorial.
    if (!screens::GuideMgr::Instance().IsEndGuide()) PlayTutorial(driver);
    Player(driver, reply).Play(minutes);
}

}  // namespace drive
