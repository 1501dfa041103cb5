/*
 * Fills the second chapter through the game's own commands, then checks that the star count equals
 * the maximum and that no two ordered builds of one area share a position.
 */
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "support/game_test.h"

namespace economy {
namespace {

using EconomyInSceneTest = drive::GameTest;

TEST_F(EconomyInSceneTest, AFilledRestaurantHasItsStarsOnceAndEveryItemInItsOwnPlace) {
    Do("chapter 2");
    Wait(0.5);
    Do("fill");
    Wait(3);
    EXPECT_EQ(Wallet().GetItemNum(CurrencyType::Star), Wallet().GetMaxStarNum());

    std::set<std::array<float, 3>> places;
    for (const BuildRef& item : BuildUpgradeMgr::GetOrderBuilds(APPConst::ptAreaId)) {
        const Vec3 place = BuildUpgradeMgr::GetPositionById(*item);
        // insert gives false for a position already taken, so the message names the later of two
        // items that coincide.
        EXPECT_TRUE(places.insert({place.x, place.y, place.z}).second) << item->id << "/" << item->pos;
        BuildUpgradeMgr::PlayCGradientEffByType(*item);
    }
}

}  // namespace
}  // namespace economy
