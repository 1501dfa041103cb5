/*
 * Checks how a player's record starts out, grows by chapter, notes leaving times and is migrated
 * from old versions. The fixture's table rows supply the expected numbers of a new game, so the
 * two must change together. Getters fill in parts that are still missing, so the order of calls
 * matters in these tests.
 */
#include "framework/save/diff_game_version.h"
#include "framework/save/save_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::Pair;

class PlayerDataTest : public SaveTest {};

TEST_F(PlayerDataTest, ANewGameComesFromTheTables) {
    Device::SetLocale("zh_TW");
    PlayerData record;
    EXPECT_EQ(record.language, DeviceLanguage::ChineseTraditional);
    // The pairs keep the order of the rows, and the row with -3 items starts at 0.
    EXPECT_THAT(record.GetItemSerDatas().itemProps, ElementsAre(Pair(1, 200), Pair(4, 5), Pair(2, 0)));
    EXPECT_THAT(record.GetBuildAreaSers().sBuildAreaUnlockDic.Keys(), ElementsAre(3, 1));
    EXPECT_EQ(record.GetBuildAreaSers().sBuildAreaUnlockDic.at(1)->maskAreaId, 7);
    EXPECT_EQ(record.GetMissionSerData().curMisId, 11);
    EXPECT_FALSE(record.uIComDataSers || record.loveDatas || record.commonDic || record.offlineDic);

    EXPECT_EQ(record.playerInfo->iconId, 1);
    // For the weights 1 and 2, these are one third and two thirds of 100, each rounded up. Rose
    // ranges leave out their upper end, so {50, 52} gives 50 or 51.
    ASSERT_EQ(record.robotDatas->robots.size(), 34u + 67u);
    int id = 0;
    for (const auto& rival : record.robotDatas->robots) {
        EXPECT_EQ(rival->id, ++id);
        EXPECT_THAT(rival->iconId, testing::AnyOf(2, 5));
        EXPECT_TRUE(id <= 34 ? rival->roseCount == 50 || rival->roseCount == 51 : rival->roseCount == 0);
    }
}

TEST_F(PlayerDataTest, ChaptersHaveTheirOwnRecordsButShareDiamonds) {
    PlayerData record;
    ItemSerData& first = record.GetItemSerDatas();
    // Chapter 2 has two rows for item 1, 900 and 100, which add up. Its row for item 4 names no
    // amount; the 5 is chapter 1's.
    EXPECT_THAT(record.GetItemSerDatas(2).itemProps, ElementsAre(Pair(1, 1000), Pair(4, 5)));
    first.itemProps[4] = 9;
    EXPECT_EQ(record.GetItemSerDatas(2).itemProps[4], 9);
    record.curChapterID = 2;
    record.GetItemSerDatas().itemProps[4] = 1;
    EXPECT_EQ(record.GetItemSerDatas(1).itemProps[4], 1);

    EXPECT_EQ(record.GetMissionSerData().curMisId, 21);
    EXPECT_EQ(record.GetPublicizeSerData().endTime, -1);
    EXPECT_EQ(record.publicizeSerDatas->size(), 2u);
    EXPECT_THAT([&] { record.GetLoveData(0); }, FailsWith("no chapter 0"));
}

TEST_F(PlayerDataTest, EachChapterRemembersWhenItWasLeft) {
    PlayerData record;
    WallClock::Skip(100);
    EXPECT_EQ(record.GetCurChapterOfflineTime(1), start);
    // Chapter 2 had no time yet, so asking at second 100 stamps it. The save at second 200 then
    // moves the current chapter, 1, and leaves this one alone.
    EXPECT_EQ(record.GetCurChapterOfflineTime(2), start.AddSeconds(100));
    WallClock::Skip(100);
    record.SaveOfflineTime();
    EXPECT_EQ(record.playerOfflineTime, start.AddSeconds(200));
    EXPECT_THAT(*record.offlineDic, ElementsAre(Pair(1, start.AddSeconds(200)), Pair(2, start.AddSeconds(100))));
}

TEST_F(PlayerDataTest, OldVersionsAreMigrated) {
    // At 1.1.2, 3500 roses are cut to 140 but 3000 stay. A version with a letter, or none, is
    // handled the same way.
    const struct {
        std::optional<std::string> version;
        int roses, rosesAfter, usesAfter;
    } cases[] = {{"1.1.2", 3500, 140, 3},  {"1.1.2", 3000, 3000, 3}, {"1.1.3", 3500, 3500, 3},
                 {"1.1.4", 3500, 3500, 0}, {"1.2.0b", 3500, 140, 3}, {std::nullopt, 3500, 140, 3}};
    for (const auto& [version, roses, rosesAfter, usesAfter] : cases) {
        SCOPED_TRACE(version.value_or("none"));
        const auto record = SampleRecord(4);
        record->gameVersion = version;
        record->playerInfo->roseCount = roses;
        DiffGameVersion::HandleDiffGameVersion(*record);
        EXPECT_EQ(record->playerInfo->roseCount, rosesAfter);
        EXPECT_EQ(record->useBenefitTimes, usesAfter);
        EXPECT_EQ(record->gameVersion, build::kVersion);
    }
}

}  // namespace
}  // namespace framework
