/*
 * Covers the timed offers, the boosts they grant and the publicity campaigns that raise the
 * customer flow. Offer tests raise an event, which the strip of offers turns into an item with a
 * show time and then a rest time, and compare those with the configured numbers. Campaign tests
 * write the saved campaign directly or buy one through the panel, then let time run or skip the
 * wall clock. Reading the flow bonus afterwards shows whether the campaign counts in the current
 * chapter.
 */
#include "config/tables/offers.h"
#include "config/app_const.h"
#include "config/tables/ranking.h"
#include "economy/builds/build_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/groups.h"
#include "framework/base/event_manager.h"
#include "framework/language/languages.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/records/progress.h"
#include "framework/save/records/wallet.h"
#include "framework/startup/game_mgr.h"
#include "services/offers/ad_event_mgr.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offers/ad_spot_node.h"
#include "services/offers/ad_spot_panel.h"
#include "services/offers/publicize_mgr.h"
#include "services/offers/publicize_panel.h"
#include "support/restaurant_test.h"

namespace services {
namespace {

using economy::CurrencyType;
using economy::Wallet;

const config::AppConst_Property& Constants() {
    return config::AppConst();
}

class Offers : public drive::RestaurantTest {
protected:
    static AdSpotNode& Strip() { return *AdSpotNode::instance; }
    static AdSpotMgr& Boosts() { return AdSpotMgr::Instance(); }
    static void Raise(EventKey key, AdSpotEventData data) { Events().TriggerEvent(key, data); }
    // Rest times are stored with a configured number of seconds on top, so expectations must add
    // it too.
    static int Rest(int seconds) { return seconds + Constants().comIntParam4[6]; }
};

TEST_F(Offers, DoubleIncomeRunsForItsTimeAndRestsLongerWhenTaken) {
    Raise(EventKey::AdSpotEvent, {SpotOffer::kDoubleIncome, 30});
    Tap("spot0/content");
    WaitUntil([] { return IsShowing("Ad_btn"); });
    // Read once the dialog is up, because the countdown runs until then.
    const int left = Strip().list[0]->showTime;
    Wait(3);
    // Its countdown stands still while the dialog is open.
    EXPECT_EQ(Strip().list[0]->showTime, left);
    Tap("Ad_btn");
    // Presses the button again at once, without a tap, while the dialog closes. The use count of 1
    // below shows that the second press granted nothing.
    Find("Ad_btn")->Get<Button>()->Submit();
    EXPECT_EQ(Boosts().gainIncome, 2);
    EXPECT_EQ(Boosts().gainTime, Constants().AdSpotTime[7]);
    // A taken offer rests for its own time plus the whole length of the boost.
    EXPECT_EQ(Strip().list[0]->cdTime, Rest(Constants().AdSpotTime[1] + Constants().AdSpotTime[7]));
    EXPECT_EQ(Boosts().GetWatchAdNum(Placement::kDoubleIncome), 1);
    WaitUntil([] { return IsShowing("boost_double/content"); });

    // Cuts the boost short so that its end can be seen; the ratio falls back to 1 and the offer
    // starts a different rest.
    Boosts().gainTime = 2;
    Wait(2.5);
    EXPECT_EQ(Boosts().gainIncome, 1);
    EXPECT_EQ(Strip().list[0]->cdTime, Rest(Constants().AdSpotTime[2]));
}

TEST_F(Offers, OnlyTheWheelAndCupidTimersNameAPercentage) {
    for (const int timer : {BoostTimer::kDoubleIncome, BoostTimer::kSpeedUp, BoostTimer::kCupid}) {
        Raise(EventKey::AdSpotBufferTime, {timer, 60});
    }
    Wait(2);
    const auto words = [](int timer) { return Strip().asbts.at(timer)->comTxt->GetText(); };
    EXPECT_EQ(words(BoostTimer::kDoubleIncome), "");
    EXPECT_EQ(words(BoostTimer::kSpeedUp), "");
    EXPECT_EQ(words(BoostTimer::kCupid), fmt::format("+{}%", Constants().comIntParam5[0]));
}

// Above its disc a name read as the end of the offer over it, and a long one ran to the screen's edge, as did the
// red point at the item's corner. Over the disc it hid the offer's picture.
TEST_F(Offers, EachActivityIsNamedBesideItsOwnDiscInEveryLanguage) {
    // Compares one axis at a time, 0 across and 1 down, and forgives half a unit of rounding.
    const auto within = [](const Rect& inner, const Rect& outer, int axis) {
        return inner.min[axis] >= outer.min[axis] - 0.5f && inner.max[axis] <= outer.max[axis] + 0.5f;
    };
    const Rect screen{Vec2(0), Screen::Size()};
    for (const int activity : {Activity::kWheel, Activity::kCarnival}) {
        Raise(EventKey::AdActivityEvent, {activity, 300});
        // Activities are numbered from 1 but the strip's list starts at 0.
        const Handle<AdEventItem> item = Strip().adEvents.at(activity - 1);
        ASSERT_TRUE(item->IsUsering()) << activity;
        for (int row = 0; row < std::ssize(framework::kLanguages); ++row) {
            Do(fmt::format("language {}", row));
            // Only the carnival is joined, which renames it.
            for (const bool joined : {false, activity == Activity::kCarnival}) {
                if (joined) {
                    AdEventMgr::Instance().GetCarnivalSerData().durTime = 300;
                    item->JoinActivity();
                }
                Wait(0.2);
                const Handle<Text> name = item->nameTxt;
                const std::string where = fmt::format("{} in row {}", name->GetText(), row);
                const Rect box = ScreenRectOf(name->node);
                const Handle<Node> face = item->content->Find("face");
                EXPECT_TRUE(within(box, screen, 0)) << where;
                EXPECT_TRUE(within(box, ScreenRectOf(face), 1)) << where;
                // Each picture on the disc is tested by itself, since the name may lie within the
                // disc's height but must cover none of them.
                for (const Handle<Node>& picture : face->Children()) {
                    EXPECT_FALSE(box.Overlaps(ScreenRectOf(picture))) << where;
                }
                EXPECT_FALSE(box.Overlaps(ScreenRectOf(item->timeTxt->node->Parent()))) << where;
                EXPECT_FALSE(name->IsClipped()) << where;
                // Shrinking a long name would keep it from being clipped, so its drawn size has a
                // floor as well.
                EXPECT_GE(name->DrawnSize(), 19.5f) << where;
                EXPECT_TRUE(within(ScreenRectOf(item->redPoint), screen, 0)) << where;
            }
        }
        Do("language 1");
        // Zero seconds ends the activity.
        Raise(EventKey::AdActivityEvent, {activity, 0});
        // One at a time: the next waits for this one to have slid away.
        Wait(1);
    }
}

TEST_F(Offers, NoMoreThanThreeOffersCompete) {
    // Two events already compete, so the double income raised next is the third and fills the
    // strip.
    Strip().csEventNum = 2;
    Raise(EventKey::AdSpotEvent, {SpotOffer::kDoubleIncome, 30});
    EXPECT_FALSE(Strip().ISCanSendNewAdEvent());
    Raise(EventKey::AdSpotEvent, {SpotOffer::kSpeedUp, 30});
    // The refused offer isn't shown but still goes into a rest, of 10 seconds plus the configured
    // extra.
    EXPECT_FALSE(Strip().list[1]->IsUsering());
    EXPECT_EQ(Strip().list[1]->cdTime, Rest(10));
    // One already up may show again.
    Raise(EventKey::AdSpotEvent, {SpotOffer::kDoubleIncome, 25});
    EXPECT_EQ(Strip().list[0]->showTime, 25);

    Strip().AddCsEventNum();
    Strip().AddCsEventNum();
    // Two more on top of three stay at the limit, and five reductions stop at zero, so unbalanced
    // calls can't push the count out of range.
    EXPECT_EQ(Strip().csEventNum, AdSpotNode::kMostOffers);
    for (int i = 0; i < 5; ++i) Strip().ReduceCsEventNum();
    EXPECT_EQ(Strip().csEventNum, 0);
}

TEST_F(Offers, RefusingTheSpeedUpGrantsNothingAndRestsItsShortTime) {
    Raise(EventKey::AdSpotBufferTime, {BoostTimer::kSpeedUp, 0});
    UIMgr::ShowPanel<AdSpotPanel>(AdSpotPanelData{.index = AdSpotPanelData::kSpeedUp});
    Tap("Reject_btn");
    // A second press during closing must not change the outcome either.
    Find("Reject_btn")->Get<Button>()->Submit();
    EXPECT_EQ(Boosts().speedUpRatio, 1);
    EXPECT_EQ(Boosts().speedUpTime, 0);
    // Refusing uses the offer's own short rest, with no boost length added.
    EXPECT_EQ(Strip().list[1]->cdTime, Rest(Constants().AdSpotTime[3]));
    WaitUntil([] { return !UIMgr::IsShowing<AdSpotPanel>(); });
    EXPECT_TRUE(Boosts().isSTimeBufferTimer);
}

TEST_F(Offers, APaidCampaignCostsItsMinutesOfIncomeExactlyAndRaisesTheFlow) {
    const auto& radio = *config::Publicity_DataBase::GetPropertyByID(2);
    const std::int64_t price = PublicizePanel::PriceOf(radio);
    ASSERT_GT(price, 0);
    // The wallet holds exactly the price, so a remainder of zero proves that the charge was
    // neither rounded nor taken twice.
    Wallet().SetNumItem(CurrencyType::Coin, price);
    Tap("publicizeBtn");
    // Cards count from 0 and table rows from 1, so campaign1 is the row with ID 2 read above.
    Tap("campaigns/campaign1");
    Tap("ptgg_btn");
    EXPECT_EQ(Wallet().GetItemNum(CurrencyType::Coin), BigInteger(0));
    // The table holds a percentage and the manager a fraction: 50 in the table would be 0.5 here.
    EXPECT_FLOAT_EQ(PublicizeMgr::Instance().GetAddFlowRatio(), radio.AddFlowRatio / 100.f);
    // While it runs, nothing else starts.
    Wallet().SetNumItem(CurrencyType::Coin, price);
    // The coins are back, so only the running campaign can be what stops this press.
    Find("ptgg_btn")->Get<Button>()->Submit();
    EXPECT_EQ(Wallet().GetItemNum(CurrencyType::Coin), BigInteger(price));
    EXPECT_TRUE(IsShowing("xczTxt"));
}

TEST_F(Offers, ARunningCampaignCountsDownAndThenOffersTheFourthAgain) {
    PublicizeSerData& campaign = framework::PlayerDataMgr::Record().GetPublicizeSerData();
    // A start 170 seconds ago and an end 10 seconds ahead make a campaign of 180 seconds with 0:10
    // left to show.
    campaign = {.id = 1, .startTime = GameMgr::CurrentDateTime() - 170, .endTime = GameMgr::CurrentDateTime() + 10};
    UIMgr::ShowPanel<PublicizePanel>();
    const auto panel = UIMgr::GetUI<PublicizePanel>();
    EXPECT_THAT(Find("cxsj_text")->Get<Text>()->GetText(), testing::EndsWith("0:10"));
    EXPECT_TRUE(IsShowing("xczTxt"));
    Wait(12);
    EXPECT_FALSE(panel->isXCIng);
    // Once the campaign is over, the panel itself goes back to its preselected card without being
    // reopened.
    EXPECT_EQ(panel->lastSelectIndex, PublicizePanel::kPreselected);
    EXPECT_TRUE(IsShowing("ptgg_btn"));
    EXPECT_EQ(PublicizeMgr::Instance().GetAddFlowRatio(), 0);
}

TEST_F(Offers, WhileACampaignRunsTheOthersNeitherLookNorPressAsIfTheyCouldBeChosen) {
    // A card without an opacity group counts as fully opaque; being live takes both that and a
    // button that can be pressed.
    const auto looksLive = [](int card) {
        const Handle<Node> node = Find(fmt::format("campaigns/campaign{}", card));
        const auto group = node->Get<OpacityGroup>();
        return node->Get<Button>()->IsInteractable() && (!group || group->alpha == 1);
    };
    PublicizeSerData& campaign = framework::PlayerDataMgr::Record().GetPublicizeSerData();
    campaign = {.id = 2, .startTime = GameMgr::CurrentDateTime() - 170, .endTime = GameMgr::CurrentDateTime() + 10};
    Tap("publicizeBtn");
    EXPECT_FALSE(IsShowing("selectXC_text"));
    // This includes the running campaign's card: it keeps full opacity, as checked next, but can't
    // be pressed.
    for (int card = 0; card < 4; ++card) EXPECT_FALSE(looksLive(card)) << card;
    EXPECT_EQ(Find("campaigns/campaign1")->Get<OpacityGroup>()->alpha, 1) << "the running one stands out";

    Wait(12);
    EXPECT_TRUE(IsShowing("selectXC_text"));
    // After the end each card is live except the preselected one, which is already chosen.
    for (int card = 0; card < 4; ++card) EXPECT_EQ(looksLive(card), card != PublicizePanel::kPreselected) << card;
    Tap("campaigns/campaign0");
    EXPECT_EQ(UIMgr::GetUI<PublicizePanel>()->lastSelectIndex, 0);
}

TEST_F(Offers, BoostsBoughtUnderAClockYearsAheadLastTheirOwnLengthOnceItIsSetBack) {
    constexpr std::int64_t kTenYears = 3650LL * 24 * 3600, kHours = 3600;
    const std::int64_t now = GameMgr::CurrentDateTime();
    const auto& best = config::RankAward_DataBase::All()[0];
    PublicizeSerData& campaign = framework::PlayerDataMgr::Record().GetPublicizeSerData();
    // Both times lie ten years ahead, as if saved under such a clock, but they are 180 seconds
    // apart. That length is what must count from now on.
    campaign = {.id = 1, .startTime = now + kTenYears, .endTime = now + kTenYears + 180};
    auto& boosts = framework::PlayerDataMgr::Record().buffDataSer->buffDatas;
    const std::size_t before = boosts.size();
    // The boost is built the same way: its end is ten years plus its hours away, and its
    // percentage is stored as a fraction.
    economy::LoveMapAttribute::Instance().AddGlobeBuff(std::make_shared<BuffData>(
        BuffData{now + kTenYears + best.incomeBuff[1] * kHours, static_cast<float>(best.incomeBuff[0]) / 100}));

    EXPECT_TRUE(PublicizeMgr::IsRunning());
    WallClock::Skip(181);
    EXPECT_FALSE(PublicizeMgr::IsRunning());
    economy::LoveMapAttribute::Instance().ClearBuff();
    // After 181 seconds the campaign is over, but the boost, which lasts hours, must survive the
    // clearing.
    EXPECT_EQ(boosts.size(), before + 1);
    // Together with the 181 seconds already skipped, this goes past the boost's full length, so
    // the next clearing removes it.
    WallClock::Skip(static_cast<double>(best.incomeBuff[1] * kHours));
    economy::LoveMapAttribute::Instance().ClearBuff();
    EXPECT_EQ(boosts.size(), before);
}

TEST_F(Offers, TheOtherChaptersCampaignKeepsItsBonusAndTheHornFollowsTheChapter) {
    const auto& internet = *config::Publicity_DataBase::GetPropertyByID(4);
    PublicizeSerData& first = framework::PlayerDataMgr::Record().GetPublicizeSerData();
    // Written while in the first chapter, so the campaign belongs to that chapter's record.
    first = {.id = internet.ID, .startTime = GameMgr::CurrentDateTime(), .endTime = GameMgr::CurrentDateTime() + 3600};
    EXPECT_FLOAT_EQ(PublicizeMgr::Instance().GetAddFlowRatio(), internet.AddFlowRatio / 100.f);
    Wait(1.5);
    EXPECT_TRUE(IsShowing("hornObj"));

    Travel(2);
    // The first chapter's campaign still has most of its hour left, yet it adds nothing here.
    EXPECT_EQ(PublicizeMgr::Instance().GetAddFlowRatio(), 0);
    Wait(1.5);
    EXPECT_FALSE(IsShowing("hornObj"));
    EXPECT_TRUE(IsShowing("publicizeTip"));
    // Opening and closing the panel in the second chapter must not disturb the first chapter's
    // campaign, whose bonus is read again after the journey back.
    Tap("publicizeBtn");
    Tap("PublicizePanel/window/close_btn");
    Travel(1);
    EXPECT_FLOAT_EQ(PublicizeMgr::Instance().GetAddFlowRatio(), internet.AddFlowRatio / 100.f);
}

}  // namespace
}  // namespace services
