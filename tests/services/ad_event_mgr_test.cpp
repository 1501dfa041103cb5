#include "services/offers/ad_event_mgr.h"

#include "config/tables/activities.h"
#include "support/game_test.h"

namespace services {
namespace {

using CarnivalResultTest = drive::GameTest;

TEST_F(CarnivalResultTest, TheRankRisesWithTheReviewsAndWaitsBehindADialog) {
    config::Carnival_Data::DataArray() = {{.GreatRange = {1, 2}, .MaxRank = 100}};
    for (const auto& [reviews, rank] : {std::pair{150, 50}, {100, 100}, {250, 1}, {0, 199}}) {
        EXPECT_EQ(AdEventMgr::CarnivalRank(reviews, 100), rank) << reviews;
    }
    EXPECT_EQ(AdEventMgr::CarnivalRank(7, 0), 100);

    AdEventMgr& carnivals = AdEventMgr::Instance();
    carnivals.GetCarnivalSerData().isJoin = true;
    Do("show ComDialogPanel");
    carnivals.FinishCarnival();
    EXPECT_FALSE(carnivals.GetCarnivalSerData(1).isJoin);
    EXPECT_FALSE(carnivals.CheckCarnivalSettingShow());
    EXPECT_TRUE(carnivals.CarnivalSettingTag);
}

}  // namespace
}  // namespace services
