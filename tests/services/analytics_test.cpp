/*
 * Checks which analytics events the game sends as the player makes progress, and that milestones
 * aren't repeated. The fixture listens on the analytics manager and notes each event; Sent() hands
 * over the notes and empties them, so every expectation covers just the steps since the one
 * before.
 */
#include "economy/economy_test.h"
#include "framework/preferences/c_localize_data.h"
#include "services/analytics/analystic_cola.h"
#include "services/analytics/quor_analystic_mgr.h"

namespace services {
namespace {

using namespace economy;

class AnalyticsTest : public EconomyTest {
protected:
    AnalyticsTest() { Listen(); }

    void Listen() {
        const auto note = [this](std::string_view name, std::string_view, std::string_view value) {
            sent.emplace_back(value == "EmptyValue" ? name : value);
        };
        QuorAnalysticMgr::Instance().QuorAnalysticVessel.Add(&QuorAnalysticMgr::Instance(), note);
    }
    /// Each event's value, or its name if it has none.
    std::vector<std::string> Sent() { return std::exchange(sent, {}); }
    static AnalysticCola& Milestones() { return AnalysticCola::Instance(); }

    std::vector<std::string> sent;
};

TEST_F(AnalyticsTest, AMilestoneIsSentWithThoseBelowItOncePerInstall) {
    // A power of 300 also reports the 240 below it, highest first; task 6 reports nothing, and
    // four ads pass the marks at 1 and 3.
    Milestones().HandleCookPower(300);
    Milestones().HandleTaskEvent(5);
    Milestones().HandleTaskEvent(6);
    for (int ads = 0; ads < 4; ++ads) Milestones().SendADNumEvent();
    EXPECT_THAT(Sent(), ElementsAre("cookPower300", "cookPower240", "task5", "AD1", "AD3"));

    Start();
    Listen();
    Milestones().HandleCookPower(300);
    Milestones().HandleTaskEvent(5);
    // These continue from the four before the restart, so the first mark reached is 5. The stored
    // number ends at 20, although 34 ads were counted in all.
    for (int ads = 0; ads < 30; ++ads) Milestones().SendADNumEvent();
    EXPECT_THAT(Sent(), ElementsAre("AD5", "AD10", "AD15", "AD20"));
    EXPECT_EQ(CLocalizeData::LoadData<int>("EventAnalysticNum"), 20);
}

TEST_F(AnalyticsTest, MinutesPlayedAndDaysReturnedAreCounted) {
    Milestones().Sign();
    CLocalizeData::SaveData("UserOnlineTime", 29);
    // 125 seconds take the count from 29 past 30, and the minute after that sends nothing.
    Wait(125);
    EXPECT_THAT(Sent(), ElementsAre("OnlineGameTime30"));
    // 53 and 48 hours each hold two whole days, yet the event is sent once.
    for (const int hours : {53, 1, 48}) Player().Away(hours * 60);
    EXPECT_THAT(Sent(), ElementsAre("RetentionTime2"));
}

TEST_F(AnalyticsTest, ProgressIsReportedFromTheFirstRestaurantOnly) {
    Record().starNum = Record().initNum = 10'000;
    BuildMgr::UpgradeBuilding(hbId, 1);
    AreaPurchase(wcAreaId).Grant();
    EXPECT_THAT(Sent(), ElementsAre("UnlockBigMac", "booth_1_3", "area_1_4"));

    // Record and wallet start from the same amounts, so the additions below lead from 15 stars to
    // 31 and from 70 bottles to 110.
    Record().starNum = Record().initNum = 15;
    Record().RBIPower = Record().initPower = 70;
    Wallet().SetNumItem(CurrencyType::Star, 15);
    Wallet().SetNumItem(CurrencyType::Bottle, 70);
    Wallet().AddItem(CurrencyType::Star, 16);
    Wallet().AddItem(CurrencyType::Bottle, 40);
    EXPECT_THAT(Sent(), ElementsAre("glory_1_10", "glory_1_20", "cookPower_1_50"));
    Wallet().AddItem(CurrencyType::Star, Wallet().GetMaxStarNum());
    EXPECT_THAT(Sent(), ElementsAre("star_oneQuarter", "star_one", "star_half", "star_1_5"));

    // The same kind of progress in the second chapter must send nothing.
    GoToChapter(2);
    FillRestaurant();
    EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
}  // namespace services
