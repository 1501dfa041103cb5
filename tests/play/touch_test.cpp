// A touch goes to what was under the finger when it landed, whatever moves or opens while it rests there.
#include "activities/guests/customer_spe.h"
#include "activities/guests/customer_spe_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/panels/ui_mgr.h"
#include "services/offers/ad_spot_node.h"
#include "support/facility_test.h"

namespace drive {
namespace {

using namespace framework;
using namespace services;

constexpr int kFinger = 3, kSecondFinger = 4;

class Touch : public RestaurantTest {
protected:
    Touch() { Wait(2); }

    static AdSpotNode& Strip() { return *AdSpotNode::instance; }
    static Rect Seen(std::string_view path) { return ScreenRectOf(Find(path)); }

    /// A finger that pans the hall a little and rests there, so that lifting it taps nothing.
    void RestOnTheHall(int finger) {
        Input::PostTouchDown(finger, kHall);
        Wait(0.1);
        Input::PostTouchMove(finger, kPanned);
        Wait(0.1);
    }
    void LiftFromTheHall(int finger) { Input::PostTouchUp(finger, kPanned); }

    const Vec2 kHall = Screen::Size() * Vec2(0.4f, 0.5f), kPanned = kHall + Vec2(0, Screen::Height() * 0.05f);
};

// The double takings' offer above the wheel's runs out under a finger that rests on the wheel.
TEST_F(Touch, TheOfferColumnSettlesOnlyOnceTheFingerLifts) {
    Events().TriggerEvent(EventKey::AdSpotEvent, AdSpotEventData{SpotOffer::kDoubleIncome, 30});
    Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kWheel, 60});
    Wait(1);
    ASSERT_TRUE(IsShowing("spot0/content"));
    ASSERT_TRUE(IsShowing("wheel/content"));
    const Rect wheel = Seen("wheel/content");

    Input::PostTouchDown(kFinger, wheel.Center());
    Wait(0.2);
    Strip().list[SpotOffer::kDoubleIncome]->UpdateData(0);
    Wait(1);
    EXPECT_FALSE(Strip().list[SpotOffer::kDoubleIncome]->IsUsering()) << "it gave its place up all the same";
    EXPECT_EQ(Seen("wheel/content").min, wheel.min) << "the wheel slid under the finger";
    Input::PostTouchUp(kFinger, wheel.Center());
    WaitUntil([] { return UIMgr::IsShowing("LotteryPanel"); }, 2);

    // Between touches it closes up.
    Wait(0.5);
    EXPECT_GT(Seen("wheel/content").max.y, wheel.max.y);
}

// Offers that turn up above the wheel's while a finger rests on the wheel: a timed one and a waiting guest's.
TEST_F(Touch, AnOfferArrivingUnderAFingerTakesItsSlotOnlyOnceTheFingerLifts) {
    struct Arrival {
        std::string_view offer;
        EventKey key;
        int id;
    };
    for (const auto& [offer, key, id] :
         {Arrival{"spot0/content", EventKey::AdSpotEvent, SpotOffer::kDoubleIncome},
          {"guestOffers/guestOffer/content", EventKey::AdSpotCSEvent, activities::GuestKind::kClown}}) {
        Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kWheel, 60});
        Wait(1);
        ASSERT_TRUE(IsShowing("wheel/content"));
        ASSERT_FALSE(IsShowing(offer));
        const Rect wheel = Seen("wheel/content");

        Input::PostTouchDown(kFinger, wheel.Center());
        Wait(0.2);
        Events().TriggerEvent(key, AdSpotEventData{id, 30});
        Wait(1);
        EXPECT_EQ(Seen("wheel/content").min, wheel.min) << offer << " pushed the wheel under the finger";
        Input::PostTouchUp(kFinger, wheel.Center());
        // It slides in once it takes its slot, as an offer that arrives between touches does.
        WaitUntil([&] { return IsShowing(offer); }, 2);
        EXPECT_GT(Find(offer)->AnchoredPosition().x, 1) << offer << " showed already in place";
        WaitUntil([] { return UIMgr::IsShowing("LotteryPanel"); }, 2);

        // Between touches it makes room.
        Wait(0.5);
        EXPECT_TRUE(IsShowing(offer));
        EXPECT_EQ(Find(offer)->AnchoredPosition().x, 0) << offer << " didn't reach its place";
        EXPECT_LT(Seen("wheel/content").max.y, wheel.max.y) << offer;

        // Both leave again, so that the next row starts from an empty column.
        UIMgr::HideUI("LotteryPanel");
        Events().TriggerEvent(key, AdSpotEventData{id, 0});
        Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kWheel, 0});
        Wait(1);
    }
}

// A finger that lands on the wheel while another is down keeps the wheel in place once the first has lifted.
TEST_F(Touch, TheOfferColumnWaitsForTheLastFingerToLift) {
    Events().TriggerEvent(EventKey::AdSpotEvent, AdSpotEventData{SpotOffer::kDoubleIncome, 30});
    Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kWheel, 60});
    Wait(1);
    const Rect wheel = Seen("wheel/content");

    RestOnTheHall(kFinger);
    Input::PostTouchDown(kSecondFinger, wheel.Center());
    Wait(0.2);
    LiftFromTheHall(kFinger);
    Wait(0.2);
    Strip().list[SpotOffer::kDoubleIncome]->UpdateData(0);
    Wait(1);
    EXPECT_EQ(Seen("wheel/content").min, wheel.min) << "the wheel slid under the finger left on it";

    Input::PostTouchUp(kSecondFinger, wheel.Center());
    Wait(0.5);
    EXPECT_GT(Seen("wheel/content").max.y, wheel.max.y);
}

// "g_event" says that an activity has come, so it sounds as the button shows, which a finger on the screen puts off.
TEST_F(Touch, AnActivitySoundsAsItsButtonShows) {
    const Handle<AudioSource> voice = MusicMgr::Instance().popWindowVoiceAudioSource;
    const auto sounded = [&] { return voice->clip && voice->clip->name == "g_event"; };
    // Once: a button that sounded on every frame it showed would only buzz.
    const auto soundsAgain = [&] {
        voice->clip = nullptr;
        Wait(0.5);
        return sounded();
    };

    RestOnTheHall(kFinger);
    voice->clip = nullptr;
    Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kWheel, 60});
    Wait(1);
    EXPECT_FALSE(IsShowing("wheel/content"));
    EXPECT_FALSE(sounded()) << "it sounded for a button that isn't there";
    LiftFromTheHall(kFinger);
    WaitUntil([] { return IsShowing("wheel/content"); }, 1);
    EXPECT_TRUE(sounded());
    EXPECT_FALSE(soundsAgain());

    // Between touches both come at once, and an activity that runs out before the finger lifts never sounds.
    Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kWheel, 0});
    Wait(1);
    voice->clip = nullptr;
    Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kCarnival, 60});
    EXPECT_TRUE(IsShowing("carnival/content"));
    EXPECT_TRUE(sounded());
    EXPECT_FALSE(soundsAgain());
    Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kCarnival, 0});
    Wait(1);

    RestOnTheHall(kFinger);
    voice->clip = nullptr;
    Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kWheel, 60});
    Wait(0.5);
    Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{Activity::kWheel, 0});
    Wait(0.5);
    LiftFromTheHall(kFinger);
    Wait(1);
    EXPECT_FALSE(IsShowing("wheel/content"));
    EXPECT_FALSE(sounded());
}

class PopUpOverAFinger : public StallTest {
protected:
    /// "New Couple!", as it turns up by itself. Its button shows a second later.
    void CardArrives() {
        Do("show NewHandBookPanel");
        Wait(0.5);
    }
    void CardArrivesAndAsks() {
        CardArrives();
        WaitUntil([] { return IsShowing("red_btn"); }, 2);
    }
    static Vec3 CameraAt() { return Camera::Main()->node->Position(); }

    /// The reception in the hall, looked at and clear of bubbles.
    Vec2 Reception() {
        const Vec3 foot = economy::BuildUpgradeMgr::GetPositionById(*Build(config::APPConst::zdtId));
        Events().TriggerEvent(EventKey::MoveCamerToTargetPos, scene::CameraMoveData{foot, 0.1f});
        Wait(0.5);
        WaitUntil([] { return !InputBlock::IsAnyHeld(); });
        return Vec2(Camera::Main()->WorldToScreen(foot + Vec3(0, 0.3f, 0)));
    }
    /// A point of the hall with nothing of the interface over it.
    static Vec2 BareHall() {
        for (const float y : {0.3f, 0.4f, 0.5f}) {
            for (const float x : {0.3f, 0.5f, 0.7f}) {
                if (!HitTestInterface(Screen::Size() * Vec2(x, y))) return Screen::Size() * Vec2(x, y);
            }
        }
        ADD_FAILURE() << "the interface covers the hall";
        return {};
    }
    const Vec2 kStep = Vec2(0, Screen::Height() * 0.05f);
};

// A held upgrade stops once a card covers it, and lifting the finger over the card does nothing to either; a press on
// it not yet held clicks once on the lift, as a tap.
TEST_F(PopUpOverAFinger, StopsAHoldBeneathIt) {
    SetBalance(kFortune);
    Open("StallPanel");
    const Vec2 button = ScreenRectOf(Widget("UpgradeFood_btn")).Center();
    Input::PostTouchDown(kFinger, button);
    Wait(1.5);
    ASSERT_LT(Balance(), kFortune) << "the hold buys";
    CardArrives();
    const BigInteger covered = Balance();
    Wait(1.5);
    EXPECT_EQ(Balance(), covered);
    Input::PostTouchUp(kFinger, button);
    Wait(1);
    EXPECT_EQ(Balance(), covered);
    EXPECT_TRUE(UIMgr::IsShowing("NewHandBookPanel"));
    UIMgr::HideUI("NewHandBookPanel");
    Wait(1);

    const auto level = [] { return economy::Facilities().GetData(kHotDogs).curLevel; };
    const int before = level();
    Input::PostTouchDown(kFinger, button);
    Wait(0.1);
    CardArrives();
    Input::PostTouchUp(kFinger, button);
    Wait(0.5);
    EXPECT_EQ(level(), before + 1) << "a tap under the card should buy once";
}

// Taps that began before a card opened by itself land as they began: on a button of the main screen and on the
// reception in the hall. The card stays for the player to read.
TEST_F(PopUpOverAFinger, LetsATapThatBeganBeforeItLand) {
    const auto tapUnderACard = [&](Vec2 at, const char* opens) {
        Input::PostTouchDown(kFinger, at);
        Wait(0.1);
        CardArrivesAndAsks();
        Input::PostTouchUp(kFinger, at);
        Wait(1);
        EXPECT_TRUE(UIMgr::IsShowing(opens));
        EXPECT_TRUE(UIMgr::IsShowing("NewHandBookPanel"));
    };
    tapUnderACard(ScreenRectOf(Find("Setting_btn")).Center(), "SettingPanel");
    UIMgr::HideUI("SettingPanel");
    UIMgr::HideUI("NewHandBookPanel");
    Wait(1);
    tapUnderACard(Reception(), "ReceptionPanel");
}

// The same for every other card and offer that opens by itself: the welcome back and the rating prompt.
TEST_F(PopUpOverAFinger, LetsATapLandUnderEveryCardThatComesByItself) {
    const Vec2 settings = ScreenRectOf(Find("Setting_btn")).Center();
    for (const char* card : {"OffLinePanel", "PraiseGuidePanel"}) {
        Input::PostTouchDown(kFinger, settings);
        Wait(0.1);
        Do(std::string("show ") + card);
        Wait(1);
        Input::PostTouchUp(kFinger, settings);
        Wait(1);
        EXPECT_TRUE(UIMgr::IsShowing("SettingPanel")) << "the tap was lost to " << card;
        EXPECT_TRUE(UIMgr::IsShowing(card));
        UIMgr::HideUI("SettingPanel");
        UIMgr::HideUI(card);
        Wait(1);
    }
}

// A drag of the hall that a card interrupts goes on moving the camera, and the card takes nothing from its lift.
TEST_F(PopUpOverAFinger, LetsADragThatBeganBeforeItMoveTheHallOn) {
    const Vec2 kHall = BareHall();
    Input::PostTouchDown(kFinger, kHall);
    Wait(0.1);
    Input::PostTouchMove(kFinger, kHall + kStep);
    Wait(0.1);
    CardArrivesAndAsks();
    const Vec3 covered = CameraAt();
    Input::PostTouchMove(kFinger, kHall + 2.f * kStep);
    Wait(0.1);
    EXPECT_GT(glm::distance(CameraAt(), covered), 0.1f) << "the drag stopped under the card";
    Input::PostTouchUp(kFinger, kHall + 2.f * kStep);
    Wait(1);
    EXPECT_TRUE(UIMgr::IsShowing("NewHandBookPanel"));
}

// Until the card's button shows, nothing on it can be meant: a tap or a drag goes to what lies beneath. Once it shows,
// the card takes touches as any dialog does.
TEST_F(PopUpOverAFinger, TakesNoTouchBeforeItsButtonShows) {
    const Vec2 kHall = BareHall();
    const Vec2 settings = ScreenRectOf(Find("Setting_btn")).Center();
    Do("show NewHandBookPanel");
    Wait(0.2);
    ASSERT_FALSE(IsShowing("red_btn"));
    Player().TapAt(settings);
    Wait(0.5);
    EXPECT_TRUE(UIMgr::IsShowing("SettingPanel")) << "a tap before the button showed was lost to the card";
    UIMgr::HideUI("SettingPanel");
    UIMgr::HideUI("NewHandBookPanel");
    Wait(1);

    Do("show NewHandBookPanel");
    Wait(0.2);
    const Vec3 before = CameraAt();
    Player().Drag(kHall, kHall + 2.f * kStep);
    EXPECT_GT(glm::distance(CameraAt(), before), 0.1f) << "a drag before the button showed was lost to the card";
    UIMgr::HideUI("NewHandBookPanel");
    Wait(1);

    CardArrivesAndAsks();
    Player().TapAt(settings);
    Wait(0.5);
    EXPECT_FALSE(UIMgr::IsShowing("SettingPanel"));
    const Vec3 asked = CameraAt();
    Player().Drag(kHall, kHall + 2.f * kStep);
    EXPECT_EQ(CameraAt(), asked);
}

// What the player's own hold opens covers the button like anything else: the new dish's pop-up at a milestone ends the
// hold, which buys the milestone and stops, and the lift under the pop-up buys nothing more.
TEST_F(PopUpOverAFinger, ThatAHoldOpensEndsIt) {
    SetBalance(kFortune);
    Open("StallPanel");
    const Vec2 button = ScreenRectOf(Widget("UpgradeFood_btn")).Center();
    for (const int milestone : {24, 25}) {
        Input::PostTouchDown(kFinger, button);
        Wait(4);
        Input::PostTouchUp(kFinger, button);
        Wait(0.5);
        EXPECT_EQ(economy::Facilities().GetData(kHotDogs).curLevel, milestone);
    }
    EXPECT_TRUE(UIMgr::IsShowing("FoodUpgradePop"));
}

// The investor's offer, opened by a held upgrade that runs out of coins, ends the hold: one error sound, and the coins
// that come in while the finger stays down buy nothing unseen.
TEST_F(PopUpOverAFinger, TheInvestorsOfferEndsTheHoldThatRanOutOfCoins) {
    constexpr int kInvestor = activities::GuestKind::kInvestor;
    activities::CustomerSpeMgr& guests = *activities::CustomerSpeMgr::instance;
    guests.LoadCus(kInvestor);
    WaitUntil(
        [&] {
            const auto investor = guests.GetCSById(kInvestor);
            return investor && investor->curSRoleStage == activities::SRoleStage::Action;
        },
        90);
    UIMgr::HideUI("NewHandBookPanel");
    Wait(1);
    Open("StallPanel");
    const Vec2 button = ScreenRectOf(Widget("UpgradeFood_btn")).Center();
    SetBalance(500);
    const LogCapture log;
    Input::PostTouchDown(kFinger, button);
    WaitUntil([] { return UIMgr::IsShowing("AdSpotPanel"); }, 10);
    const auto level = [] { return economy::Facilities().GetData(kHotDogs).curLevel; };
    const int stopped = level();
    SetBalance(kFortune);
    Wait(1.5);
    Input::PostTouchUp(kFinger, button);
    Wait(0.5);
    EXPECT_EQ(std::ranges::count_if(log.lines, [](const std::string& line) { return line.ends_with("g_btn_err"); }), 1);
    EXPECT_EQ(level(), stopped) << "the hold bought on under her offer";
    EXPECT_TRUE(UIMgr::IsShowing("AdSpotPanel"));
}

// A tutorial's mask still ends a press beneath it without a click, as it did.
TEST_F(PopUpOverAFinger, AMaskStillEndsAPressBeneathIt) {
    const Vec2 settings = ScreenRectOf(Find("Setting_btn")).Center();
    Input::PostTouchDown(kFinger, settings);
    Wait(0.1);
    InputBlock block;
    block.Hold();
    Wait(0.2);
    block.Release();
    Input::PostTouchUp(kFinger, settings);
    Wait(1);
    EXPECT_FALSE(UIMgr::IsShowing("SettingPanel"));
}

class WaveringTap : public StallTest {};

// A finger that wavers by a pixel, as a real one does, still taps what it landed on: a close button carried away by
// its panel as that grows, and an upgrade near the rim of its button, which sinks away from under the finger.
TEST_F(WaveringTap, LandsThoughWhatItPressedMovesAway) {
    UIMgr::ShowPanel("MissionPanel");
    Wait(1.0 / 60);
    const Vec2 close = ScreenRectOf(Find("MissionPanel/window/close_btn")).Center();
    Input::PostTouchDown(kFinger, close);
    Wait(3.0 / 60);
    Input::PostTouchMove(kFinger, close + Vec2(1, 0));
    Wait(1.0 / 60);
    Input::PostTouchUp(kFinger, close + Vec2(1, 0));
    Wait(0.5);
    EXPECT_FALSE(UIMgr::IsShowing("MissionPanel"));

    SetBalance(kFortune);
    Open("StallPanel");
    const Rect button = ScreenRectOf(Widget("UpgradeFood_btn"));
    const Vec2 rim(button.min.x + 3, button.Center().y);
    Input::PostTouchDown(kFinger, rim);
    // Short of a long press, which would buy by itself.
    Wait(0.15);
    Input::PostTouchMove(kFinger, rim + Vec2(1, 0));
    Wait(1.0 / 60);
    Input::PostTouchUp(kFinger, rim + Vec2(1, 0));
    Wait(0.5);
    EXPECT_LT(Balance(), kFortune);
}

// A panel that starts to close under a finger no longer answers it, whether the finger rests or wavers: a lift buys
// nothing there, and a hold stops at once rather than buy on while the panel shrinks away.
TEST_F(WaveringTap, TakesNothingFromAPanelThatClosesUnderIt) {
    SetBalance(kFortune);
    const auto benches = [] { return economy::Facilities().GetData(config::APPConst::zdtId).seatLevel; };
    for (const float waver : {0.f, 1.f}) {
        WaitUntil([] { return !InputBlock::IsAnyHeld(); });
        Open("ReceptionPanel");
        const int before = benches();
        const Vec2 button = ScreenRectOf(Widget("rest_btn")).Center();
        Input::PostTouchDown(kFinger, button);
        Wait(2.0 / 60);
        UIMgr::HideUI("ReceptionPanel");
        Wait(1.0 / 60);
        Input::PostTouchMove(kFinger, button + Vec2(waver, 0));
        Wait(1.0 / 60);
        Input::PostTouchUp(kFinger, button + Vec2(waver, 0));
        Wait(0.5);
        EXPECT_EQ(benches(), before) << "a finger that wavers by " << waver;
    }

    Open("StallPanel");
    const Vec2 button = ScreenRectOf(Widget("UpgradeFood_btn")).Center();
    Input::PostTouchDown(kFinger, button);
    Wait(1);
    ASSERT_LT(Balance(), kFortune) << "the hold buys";
    UIMgr::HideUI("StallPanel");
    const BigInteger closed = Balance();
    Wait(0.5);
    Input::PostTouchUp(kFinger, button);
    Wait(0.5);
    EXPECT_EQ(Balance(), closed);
}

}  // namespace
}  // namespace drive
