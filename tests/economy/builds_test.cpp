/*
 * Upgrades builds, opens areas and hands out places through BuildMgr and BuildAreaMgr, then
 * compares levels, place counts, stars and raised events with what those actions should cause. The
 * managers are shared singletons, so many tests note a value first and check only the difference.
 * An EventLog has to exist before the action it observes, and reading it empties it, which lets
 * one test check several actions in turn.
 */
#include "economy/economy_test.h"
#include "screens/facilities/panel_data.h"
#include "services/rating/praise_guide_mgr.h"

namespace economy {
namespace {

using enum EventKey;
using BuildsTest = EconomyTest;

int Places() {
    return BuildMgr::State().allUnlockSeatNum;
}

TEST_F(BuildsTest, LevelChangesRaiseTheirEventsInOrder) {
    EventLog log{SelectBuildEvent, KitChenLevelChange, StallNumAdd,        UpdateUnLockOrder,
                 TackNumber,       NCDiningEnd,        BuildComDataUdpate, ItemNumUpdate};
    // Building a stall announces the unlock order and the new stall before the two general events;
    // raising cfId afterwards brings the general events first and its own event last.
    BuildMgr::UpgradeBuilding(slId, 1);
    EXPECT_THAT(log.Take(), ElementsAre(UpdateUnLockOrder, StallNumAdd, ItemNumUpdate, SelectBuildEvent));
    BuildMgr::UpgradeBuilding(cfId, 2);
    EXPECT_THAT(log.Take(), ElementsAre(ItemNumUpdate, SelectBuildEvent, KitChenLevelChange));

    const int places = Places();
    BuildMgr::UpgradeComBuild(ptSeatId, 2);
    EXPECT_THAT(log.Take(), ElementsAre(TackNumber, NCDiningEnd, BuildComDataUdpate, ItemNumUpdate));
    // With the call above these make four, which bring the piece at position 2 to level 4. A fifth
    // call raises no event, and the two added places are counted once, not again at each level.
    for (int i = 0; i < 3; ++i) BuildMgr::UpgradeComBuild(ptSeatId, 2);
    log.Take();
    BuildMgr::UpgradeComBuild(ptSeatId, 2);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(BuildMgr::GetCommboBuildLevelById(ptSeatId, 2), 4);
    EXPECT_EQ(Places(), places + 2);
}

TEST_F(BuildsTest, TheFirstRestaurantAsksForARatingAtItsSeventhAndTwelfthStallAndUpstairs) {
    services::PraiseGuideMgr& praise = services::PraiseGuideMgr::Instance();
    // Reads the flag and clears it in one step, so each check sees only a request made since the
    // previous check.
    const auto asked = [&] { return std::exchange(praise.hasPraised, false); };
    const auto buildEveryStall = [&](bool isAsking) {
        praise.ResetPrasieGuide();
        int askedAt = 0;
        for (const BuildRef& stall : BuildMgr::GetOrderStalls()) {
            if (stall->level > 0) continue;
            BuildMgr::UpgradeBuilding(stall->id, 1);
            // Counted after the upgrade, so the request for the seventh stall is expected when
            // this is 7.
            const int built = BuildMgr::GetAllUnlockStallNum();
            EXPECT_EQ(asked(), isAsking && (built == 7 || built == 12)) << built;
            askedAt = built;
        }
        // Guards against a loop that ends early and never reaches the second threshold.
        EXPECT_GE(askedAt, 12);
    };
    buildEveryStall(true);
    for (const int areaId : {wcAreaId, btAreaId, eLAreaId}) {
        Areas().TriggerUnlockArea(BuildAreaMgr::kArea, areaId);
        EXPECT_EQ(asked(), areaId != wcAreaId) << areaId;
    }
    GoToChapter(2);
    buildEveryStall(false);
}

TEST_F(BuildsTest, TheBarComesFromUnderItsCoverAndTakesItsBuiltStoolsAlong) {
    Areas().UpdateAreaData(btAreaId, true);
    EXPECT_FALSE(Areas().GetIsUnLockAreaById(btAreaId)) << "the cover still stands";

    const int places = Places();
    // Buying the area removes the cover, which UpdateAreaData alone could not get past. Repeating
    // the update afterwards must not count the three places again.
    AreaPurchase(btAreaId).Grant();
    EXPECT_TRUE(Areas().GetIsUnLockAreaById(btAreaId));
    EXPECT_EQ(Places(), places + 3) << "counter, queue and one stool";
    Areas().UpdateAreaData(btAreaId, true);
    EXPECT_EQ(Places(), places + 3);
    EXPECT_THAT(Areas().GetBoundAreas(btAreaId), ElementsAre(-1, ptAreaId));

    // The counter and the stool already built follow the food to level 3, while the unbuilt stool
    // stays at 0. The capacity upgrade then brings that stool straight to level 3.
    RaiseFoodTo(btId, 50);
    EXPECT_EQ(BuildMgr::GetUserBuildLevelById(btczId), 3);
    EXPECT_EQ(BuildMgr::GetCommboBuildLevelById(btSeatId, 0), 3);
    EXPECT_EQ(BuildMgr::GetCommboBuildLevelById(btSeatId, 1), 0);
    CapacityUpgrade(btId).Grant();
    EXPECT_EQ(BuildMgr::GetCommboBuildLevelById(btSeatId, 1), 3);
}

// As an upgrade to that level would: the levels below it are counted at the next entry into the restaurant.
TEST_F(BuildsTest, AnAreaThatOpensCreditsEachBuildTheStarsOfItsOwnLevelOnly) {
    ASSERT_FALSE(Areas().GetIsUnLockAreaById(wcAreaId));
    int expected = 0, plain = 0, positions = 0;
    const auto credit = [&](int id, int level) {
        const config::Ints& stars = BuildMgr::GetBuildInital_Property(id)->AdvancedGetStars;
        // A first entry of -1 means the build gives no stars. Otherwise the list starts at level
        // 1, so level 3 adds stars[2] alone, not the sum of the first three entries.
        if (stars[0] != -1) expected += stars[level - 1];
    };
    for (const BuildRef& build : BuildMgr::GetBuildDatasByArea(wcAreaId)) {
        if (build->commboType == 0) {
            BuildMgr::UpgradeBuilding(build->id, 3);
            credit(build->id, 3);
            ++plain;
            continue;
        }
        for (const int pos : BuildMgr::GetCommboBuildNumById(build->id, 0)) {
            BuildMgr::UpgradeComBuild(build->id, pos, 2);
            credit(build->id, 2);
            ++positions;
        }
    }
    // Both kinds of build must occur in the area, or the comparison would pass without covering
    // one of them.
    ASSERT_GT(plain, 0);
    ASSERT_GT(positions, 0);

    // Read after the upgrades and before the purchase, so the difference holds only what opening
    // the area credits.
    const BigInteger stars = Wallet().GetItemNum(CurrencyType::Star);
    AreaPurchase(wcAreaId).Grant();
    EXPECT_EQ(Wallet().GetItemNum(CurrencyType::Star) - stars, expected);
}

TEST_F(BuildsTest, AnOrderEndsWithItsLastMemberAndTheOthersKeepTheirSigns) {
    // The third value is the order a row belongs to: 2 and 3 share order 1, and 4 is alone in
    // order 5. The rows are deliberately unsorted here, and the orders have a gap.
    config::StallUnlockOrder_1_Data::DataArray() = {{1, "", -1, 1}, {4, "", 5, 1}, {2, "", 1, 1}, {3, "", 1, 1}};
    Areas().buildAreaSer->areaCanUnlock_.clear();
    Areas().SetNextOrderData(StallAreaType, -1, false);
    EventLog log{UpdateUnLockOrder};
    const auto finish = [&](int id) {
        Areas().UpdateCanUnlockArea(StallAreaType, id);
        return std::tuple(Areas().GetUnlockOrderByType(StallAreaType), Areas().GetCanUnLock(StallAreaType),
                          log.Take().size());
    };
    using testing::FieldsAre;
    // Stall 4 is not in the current order, so finishing it changes nothing. Finishing 2 leaves 3
    // on offer, finishing 3 moves on to order 5, and after the last order the number is 100 with
    // nothing on offer and no event.
    EXPECT_THAT(finish(4), FieldsAre(1, ElementsAre(2, 3), 0));
    EXPECT_THAT(finish(2), FieldsAre(1, ElementsAre(3), 1));
    EXPECT_THAT(finish(3), FieldsAre(5, ElementsAre(4), 1));
    EXPECT_THAT(finish(4), FieldsAre(100, IsEmpty(), 0));
}

TEST_F(BuildsTest, OnlyAHolderGivesAPlaceBackAndOnlyOnce) {
    // As many customers as places, so the restaurant starts out full.
    std::vector<CustomerPlace> inside(Places());
    for (CustomerPlace& place : inside) BuildMgr::TakePlace(place);
    EventLog log{TackNumber};

    CustomerPlace neverAdmitted{};
    BuildMgr::NewRecycleDiningSeat(neverAdmitted);
    BuildMgr::NewRecycleDiningSeat(inside[0]);
    BuildMgr::NewRecycleDiningSeat(inside[0]);
    // Of three attempts only the first by inside[0] counts. One free place raises no event;
    // TackNumber follows when the second one is freed.
    EXPECT_EQ(BuildMgr::GetRemainSeat(), 1);
    EXPECT_THAT(log.Take(), IsEmpty());
    BuildMgr::NewRecycleDiningSeat(inside[1]);
    EXPECT_THAT(log.Take(), ElementsAre(TackNumber));
}

TEST_F(BuildsTest, RestSeatsGoLowestFirst) {
    // Seat 2 is added twice but handed out once, and seat 8 is not handed out: the calls below
    // give 0, 1, 2 and then -1.
    for (const int seat : {0, 1, 2, 2, 8}) BuildMgr::AddRestAreaSeat(seat);
    // Passing false only looks, which is why the first call with true still gets seat 0.
    EXPECT_EQ(BuildMgr::GetEnterRestAreaIndex(false), 0);
    for (const int seat : {0, 1, 2, -1}) EXPECT_EQ(BuildMgr::GetEnterRestAreaIndex(true), seat);
    BuildMgr::ReleaseRestArea(1);
    EXPECT_EQ(BuildMgr::GetRestAreaNum(), 1);
    EXPECT_EQ(BuildMgr::GetEnterRestAreaIndex(true), 1);
}

TEST_F(BuildsTest, ATapOpensThePanelThatCanSellWhatWasTapped) {
    BuildMgr::UpgradeBuilding(kcId, 1);
    BuildMgr::UpgradeBuilding(btId, 2);
    const auto panelFor = [](int id) {
        const BuildRef build = BuildMgr::GetUserBuildDataById(id);
        return BuildUpgradeMgr::PanelFor(build, build->areaIndex);
    };
    const std::pair<int, std::string_view> cases[] = {
        {kcId, "StallPanel"},    {slId, "AreaUnlockPanel"}, {btId, "BarPanel"},
        {btczId, "BarPanel"},    {csId, "RepastPanel"},     {32006, "ToiletPanel"},
        {22010, "KitchenPanel"}, {zdtId, "ReceptionPanel"}, {tmId, "BuffetPanel"}};
    for (const auto& [id, panel] : cases) EXPECT_EQ(panelFor(id).name, panel) << id;
    // A tapped stool opens the bar's panel with level 2, the level btId was given above.
    EXPECT_EQ(panelFor(btSeatId).payload.As<screens::BarPanelData>()->level, 2);
    EXPECT_EQ(BuildUpgradeMgr::PanelFor(nullptr, 10).name, "");
}

// Each lookup of the registry names its own miss.
TEST_F(BuildsTest, AnUnknownBuildIsReportedByTheLookupThatMissedIt) {
    const std::pair<BuildRef (*)(int), std::string_view> lookups[] = {
        {&BuildMgr::GetUserBuildDataById, "没有找到id = 99999  的数据"},
        {&BuildMgr::GetBuildInfo, "id = 99999 的数据"}};
    for (const auto& [lookup, message] : lookups) {
        // A fresh capture for each lookup, so the single line found can only come from that
        // lookup.
        LogCapture log;
        EXPECT_FALSE(lookup(99999));
        ASSERT_EQ(log.lines.size(), 1U) << message;
        EXPECT_TRUE(log.Contains(message)) << log.lines[0];
    }
}

}  // namespace
}  // namespace economy
