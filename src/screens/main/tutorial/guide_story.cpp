// What happens at particular steps of particular guides. The rows in content/balance/tutorial.xml must agree.
#include "customers/bubbles/cus_dining_bar.h"
#include "customers/customer_mgr.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/placed/main_space.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/game_mgr.h"
#include "scene/bubbles/bb_type.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/camera/camera_moves.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "screens/main/tutorial/guide_step.h"
#include "services/analytics/quor_analystic_mgr.h"
#include "services/offers/ad_spot_event_data.h"
#include "staff/staff_mgr.h"

namespace screens {

using namespace economy;
using customers::CustomerMgr;

namespace {

// Step indices within the kFirstCouple guide: the couple walks up at step 1 and is let in when
// step 4 is pressed.
constexpr int kCoupleArrives = 1, kCoupleGoesIn = 4;
/// Places in the scene's lists.
constexpr int kFirstStall = 12, kSecondStall = 1, kStove = 13, kCubicles = 14;
constexpr int kUpstairsWaiter = 3;
// The gift is paid on leaving step 2 of kSecondStall, and the debug sum in FinalGuide when
// isGuideDebug is set.
constexpr int kUnclesGift = 2500, kDebugCoins = 500'000'000;
// The first two are what OnGuideEnd returns, in seconds.
constexpr float kPauseAfterGuide = 1, kPauseWhileBuilding = 3, kGlideToStallSeconds = 1.5f;
constexpr float kStarterDelay = 2, kSignsDelay = 3;
constexpr float kStrollingSpeed = 1.3f;
constexpr Vec2 kBelowTarget{0, -300};

// The index must name an existing entry of that type's list, since the item is used without a
// check.
Handle<Node> BoxOf(int type, int index) {
    return MainSpace::Instance->ItemAt(type, index)->GetShowBuildBoxTf();
}

void ReportProgress(std::string_view milestone) {
    services::QuorAnalysticMgr::Instance().SendEvent(services::AnalysticEvent::event_guide, "guide_num", milestone);
}

// Sets a waiting diner going again. Nothing happens if the bubble is gone or no longer follows a
// customer.
void ResumeMeal(int barId) {
    const auto bar = scene::UIBBNode::Instance().GetUserBBItem(scene::BBType::DiningBar, barId);
    if (!bar || !bar->followTf) return;
    bar.As<customers::CusDiningBar>()->GoOnBar();
    bar->followTf->Get<customers::CustomerNor>()->moveSpeed = kStrollingSpeed;
}

/// The milestones that are reported later count from here.
void RecordStartingPoint() {
    // Each total is written to two fields, so the pairs start out equal and later growth can be
    // measured against them.
    PlayerData& record = PlayerDataMgr::Record();
    record.RBIPower = record.initPower = Wallet().GetMaxPower();
    record.starNum = record.initNum = Wallet().GetItemNum(CurrencyType::Star).ToInt();
    record.isFirstEnterGame = false;
}

}  // namespace

// Runs the extras tied to the step that has just become current. The checks are independent, so
// one step may match several of them.
void GuideMgr::OnStepStart() {
    if (IsAt(Guide::kFirstCouple, kCoupleArrives)) {
        // The guide is out of sight while the couple walks in; isCoupleWaiting is set once this
        // step is left.
        HideGuide();
        CustomerMgr::Instance->CreateGuideCusEvent();
    }
    // These targets are items in the scene, so their boxes are looked up as the step starts.
    if (IsAt(Guide::kSecondStall, 4)) highLightTf = BoxOf(BuildType::kStall, kSecondStall);
    if (IsAt(Guide::kStove, 0)) highLightTf = BoxOf(BuildType::kEquipment, kStove);
    if (IsAt(Guide::kToilet, 1)) highLightTf = BoxOf(BuildType::kEquipment, kCubicles);

    // From these points on the guide counts as finished although it may still have steps to show.
    // kStars matches at whichever step it is on, the others at one exact step.
    const bool isAsGoodAsDone = IsAt(Guide::kFirstUpgrade, 3) || curGuideId == Guide::kStars || IsAt(Guide::kFood, 0) ||
                                IsAt(Guide::kToilet, 3);
    if (isAsGoodAsDone) MarkFinished();
}

// Two steps move the caption 300 units down, so for a target at y 100 it would land at y -200. The
// other steps have no offset.
Vec2 GuideMgr::CaptionOffset() const {
    return IsAt(Guide::kFirstUpgrade, 1) || IsAt(Guide::kFirstCouple, 3) ? kBelowTarget : Vec2(0);
}

// A press normally ends the step. At step 4 of kFirstCouple it hides the guide and sends the
// couple in instead, and EndStep is not called from here.
void GuideMgr::OnStepPressed() {
    if (!IsAt(Guide::kFirstCouple, kCoupleGoesIn)) return EndStep();
    HideGuide();
    LetCoupleIn();
    ReportProgress("guide_3");
}

// Effects that belong to the end of a step, so they come after the player has seen it through.
void GuideMgr::OnStepLeft() {
    if (IsAt(Guide::kFirstCouple, kCoupleArrives)) isCoupleWaiting = true;
    if (IsAt(Guide::kSecondStall, 2)) Wallet().AddItem(CurrencyType::Coin, kUnclesGift);
}

void GuideMgr::LetCoupleIn() {
    // The exchange clears the flag as it reads it, so a second call does nothing until the arrival
    // step has been left again.
    if (std::exchange(isCoupleWaiting, false)) CustomerMgr::Instance->GuideTackMealUnlock();
}

// Settles what a finished guide leaves behind and returns the pause that follows it: 3 seconds
// after kWelcome, while the stall goes up, and 1 second otherwise.
float GuideMgr::OnGuideEnd() {
    if (curGuideId == Guide::kWelcome) {
        const Vec3 plot = BoxOf(BuildType::kStall, kFirstStall)->Position();
        // The camera sets off before the stall is built, and its glide of 1.5 seconds fits inside
        // the 3 second pause.
        Events().TriggerEvent(EventKey::MoveCamerToTargetPos, scene::CameraMoveData{plot, kGlideToStallSeconds});
        BuildFirstStall();
        // Sent after the stall is granted, so listeners see the new state.
        Events().TriggerEvent(EventKey::UpdateUnLockOrder);
        ReportProgress("guide_1");
        return kPauseWhileBuilding;
    }
    if (curGuideId == Guide::kFirstUpgrade) {
        ReportProgress("guide_2");
        PlayerDataMgr::SaveData(true);
    }
    return kPauseAfterGuide;
}

// Chains guides by the one that has just ended, which curGuideId must still name. kWelcome leads
// to kFirstUpgrade and then kFirstCouple; kPower leads to kStove, by way of kKitchen if that area
// is still locked. Guides without a case end their chain.
void GuideMgr::StartNextGuide() {
    switch (curGuideId) {
        case Guide::kWelcome: return TriggerGuide(Guide::kFirstUpgrade);
        case Guide::kFirstUpgrade: return TriggerGuide(Guide::kFirstCouple);
        // Nothing could be saved while it ran.
        case Guide::kFirstCouple: return PlayerDataMgr::SaveData(true);
        case Guide::kPower:
            return TriggerGuide(BuildAreaMgr::Instance().GetIsUnLockAreaById(kKitchenArea) ? Guide::kStove
                                                                                           : Guide::kKitchen);
        case Guide::kKitchen:
            // Level 0 is the one case that gets the free upgrade, so a waiter who already has a
            // level keeps it unchanged.
            if (auto& roster = staff::StaffMgr::Instance(); roster.GetStaffModelLevelById(kUpstairsWaiter) == 0) {
                roster.UpgradeStaff(kUpstairsWaiter);
            }
            return TriggerGuide(Guide::kStove);
        default: return;
    }
}

// Gives the first stall away through the ordinary purchase, without charging for it here. If it
// isn't on offer, neither the power nor the stall is touched.
void GuideMgr::BuildFirstStall() {
    Purchase stall = StallPurchase(APPConst::kcId);
    if (!stall.IsOffered()) return;
    // The gift books its power only where it fits: used power past the maximum would block every upgrade.
    Wallet().AddUserPower(std::exchange(stall.power, 0));
    // The exchange has left stall.power at 0, so the grant has no power of its own to add.
    stall.Grant();
}

// Closes the tutorial and hands the game back: time runs at normal speed, the interrupted meal
// goes on, and the events held back for the tutorial are sent.
void GuideMgr::FinalGuide() {
    isCloseGuide = true;
    Time::SetScale(1);
    // Here param1 is the id of a dining bar, with -1 for none.
    if (param1 != -1) ResumeMeal(param1);
    gameIsStop = false;
    LogInfo(fmt::format("新手引导是否结束：{}", IsEndGuide()));

    Events().TriggerEvent(EventKey::CanAppearSpeCustomer);
    Events().TriggerEvent(EventKey::StartGuideEnd);
    GameMgr::Instance().After(kSignsDelay, [] { Events().TriggerEvent(EventKey::UpdateUnLockOrder); });
    Events().TriggerEvent(EventKey::AdActivityEvent, services::AdSpotEventData{services::Activity::kWheel});
    // Taken before the debug coins are added; it records power and stars, not coins.
    RecordStartingPoint();
    if (isGuideDebug) Wallet().AddItem(CurrencyType::Coin, kDebugCoins);
}

// Can be called after any food upgrade, as it has no effect unless kFood is the current guide.
void GuideMgr::FoodUpGuideEnd() {
    if (curGuideId == Guide::kFood) EndStepReady();
}

// Picks one guide, with BuildUpdate taking precedence: true and true gives kDish, isCanUpFood
// alone gives kFood, and neither gives kPower.
void GuideMgr::SetBuildUpgradeGuide(bool isCanUpFood, bool BuildUpdate) {
    const int guideId = BuildUpdate ? Guide::kDish : isCanUpFood ? Guide::kFood : Guide::kPower;
    if (!IsCanTargetGuide(guideId)) return;
    if (guideId != Guide::kPower) {
        // kFood and kDish also depend on kSecondStall; kPower skips this test and leaves
        // isHideMask alone.
        if (!IsFashionGuide(Guide::kSecondStall)) return;
        isHideMask = false;
    }
    // Runs 2 seconds later, after this method has returned, so guideId is captured by value. It
    // puts isHideMask back before the guide starts.
    const auto start = [this, guideId] {
        isHideMask = true;
        TriggerGuide(guideId);
    };
    Later(kStarterDelay, start, true);
}

}  // namespace screens
