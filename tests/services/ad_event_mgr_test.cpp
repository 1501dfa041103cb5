/*
 * Checks how a carnival turns reviews into a rank and holds its result back while a dialog is
 * open, and that offer uses are counted per placement across a restart.
 */
#include "services/offers/ad_event_mgr.h"
#include "services/offers/ad_spot_mgr.h"

#include "config/tables/activities.h"
#include "support/game_test.h"

namespace services {
namespace {

using CarnivalResultTest = drive::GameTest;
using OfferUsesTest = drive::GameTest;

TEST_F(CarnivalResultTest, TheRankRisesWithTheReviewsAndWaitsBehindADialog) {
    config::Carnival_Data::DataArray() = {{.GreatRange = {1, 2}, .MaxRank = 100}};
    // Against 100, 150 reviews make 1.5, halfway through the range 1 to 2, and so rank 50; 250
    // lies past the range and stops at rank 1.
    for (const auto& [reviews, rank] : {std::pair{150, 50}, {100, 100}, {250, 1}, {0, 199}}) {
        EXPECT_EQ(AdEventMgr::CarnivalRank(reviews, 100), rank) << reviews;
    }
    // A zero second argument must yield MaxRank instead of a division by zero.
    EXPECT_EQ(AdEventMgr::CarnivalRank(7, 0), 100);

    AdEventMgr& carnivals = AdEventMgr::Instance();
    carnivals.GetCarnivalSerData().isJoin = true;
    Do("show ComDialogPanel");
    carnivals.FinishCarnival();
    EXPECT_FALSE(carnivals.GetCarnivalSerData(1).isJoin);
    // The open dialog keeps the result from showing, while the tag records that it is still owed.
    EXPECT_FALSE(carnivals.CheckCarnivalSettingShow());
    EXPECT_TRUE(carnivals.CarnivalSettingTag);
}

TEST_F(OfferUsesTest, EachPlacementCountsItsOwnUsesForGood) {
    AdSpotMgr::Instance().AddWatchAd(Placement::kOfflineIncome);
    AdSpotMgr::Instance().AddWatchAd(Placement::kOfflineIncome);
    Start();
    EXPECT_EQ(AdSpotMgr::Instance().GetWatchAdNum(Placement::kOfflineIncome), 2);
    EXPECT_EQ(AdSpotMgr::Instance().GetWatchAdNum(Placement::kPublicity), 0);
}

}  // namespace
}  // namespace services
