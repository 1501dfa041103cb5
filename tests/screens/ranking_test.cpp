/*
 * Checks the ranking board from its rules to its panels: the player's place among the rivals, the
 * rivals' names and rose gains, and the reward at a period's end. The fixture reads rivals
 * straight from the save record, while the tests act through the shared board manager or through
 * typed commands and taps. Period ends are reached by skipping the wall clock, so no test waits
 * for them in real time.
 */
#include "config/app_const.h"
#include "drive/targets.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "framework/save/records/progress.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "support/game_test.h"

namespace screens {
namespace {

using testing::HasSubstr;

class Ranking : public drive::GameTest {
protected:
    static RobotDataMgr& Board() { return RobotDataMgr::Instance(); }
    // Any rival's gain raises this total, so comparing two sums shows whether a minute paid out,
    // though not to whom.
    static int RivalRoses() {
        int sum = 0;
        for (const auto& rival : Record().robotDatas->robots) sum += rival->roseCount;
        return sum;
    }
};

TEST_F(Ranking, ThePlayerWinsTiesAndIsListedWithoutBecomingARival) {
    const auto top = Board().Robots();
    int rank = 0;
    // With exactly the roses of top[9], the tenth entry, a lost tie would give rank 11.
    EXPECT_TRUE(Board().GetPlayerRank(top[9]->roseCount, rank));
    EXPECT_LE(rank, 10);
    EXPECT_FALSE(Board().GetPlayerRank(-1, rank));
    EXPECT_GT(rank, 100);

    RobotDataMgr::Info().roseCount = top[0]->roseCount;
    // The name looks like markup, and the label must hold it as plain characters.
    RobotDataMgr::Info().name = "<b>Me";
    Do("show RankingListPanel");
    Wait(0.5);
    EXPECT_THAT(Do("tree"), testing::ContainsRegex("first/nameTxt[^}]*<b>Me"));
    // The list taken before the panel opened must still match, so showing the player adds no entry
    // to the rivals.
    EXPECT_EQ(Board().Robots(), top);
}

TEST_F(Ranking, RivalsKeepDistinctNamesThatThePlayerCannotTake) {
    std::set<std::string> names;
    for (const auto& rival : Board().Robots()) names.insert(rival->name.value());
    EXPECT_EQ(std::ssize(names), RobotDataMgr::kShown);

    // After a restart the rivals must come back under names from the first set, which rules out
    // drawing fresh ones.
    Start();
    for (const auto& rival : Board().Robots()) EXPECT_TRUE(names.contains(*rival->name));
    EXPECT_TRUE(Board().CheckPlayerName(*names.begin()));
    // True means refused here; the third sample is a full-width space, which must count as blank.
    for (const char* refused : {"", "  ", "\u3000", "a/b", "a\\b"}) EXPECT_TRUE(RobotDataMgr::NameRegulation(refused));
    EXPECT_FALSE(RobotDataMgr::NameRegulation("小厨"));
}

TEST_F(Ranking, RivalsNamedAfterTheLanguageIsChosenTakeItsNames) {
    std::set<std::string> french, english;
    for (const auto& row : config::DefaultName_DataBase::All()) {
        french.insert(row.RE);
        english.insert(row.EN);
    }
    Do("language 5");
    int local = 0;
    for (const auto& rival : Board().Robots()) {
        EXPECT_FALSE(english.contains(*rival->name)) << *rival->name;
        local += french.contains(*rival->name);
    }
    EXPECT_GT(local, RobotDataMgr::kShown / 2);
}

TEST_F(Ranking, RivalsGainEachHalfHourOnceTheBoardIsOpen) {
    // Counts the minutes in which the total rose, not the size of the rises.
    const auto gainsIn = [](int minutes) {
        int gains = 0;
        for (int minute = 0; minute < minutes; ++minute) {
            const int before = RivalRoses();
            Board().CountOnlineMinute(config::AppConst().RobotGainRoseTimeLimit);
            gains += RivalRoses() > before;
        }
        return gains;
    };
    EXPECT_EQ(gainsIn(40), 0);
    Board().rankUnlock = true;
    // Gains 30 minutes apart fit twice into 31 minutes only if they fall on the first and the
    // last.
    EXPECT_EQ(gainsIn(31), 2);
}

TEST_F(Ranking, TheRewardIsDueFromTheBoundarySecondAndPaysOnce) {
    RobotDataMgr::RestartPeriod();
    // Stops one second short of the boundary, so the single second skipped next decides the
    // result.
    WallClock::Skip(static_cast<double>(RobotDataMgr::SecondsToAward() - 1));
    EXPECT_THAT(Board().GetAwardDatas(1), testing::IsEmpty());
    WallClock::Skip(1);
    EXPECT_THAT(Board().GetAwardDatas(1), testing::SizeIs(2));

    const auto& best = config::RankAward_DataBase::All()[0];
    // Both expected totals are worked out before the claim, as the wallet changes with it.
    const BigInteger diamonds = economy::Wallet().GetItemNum(economy::CurrencyType::Diamond) + best.diamondAward;
    const float bonus = economy::Wallet().GetAllCoinBuff() + best.incomeBuff[0] / 100.f;
    Record().GetPraiseGuideData().isFirstGetRankAward = true;
    Do("show RankListAwardPanel");
    Tap("getAward_btn");
    // Asking and claiming again after the button must leave the totals at one payment.
    Board().GetAwardDatas(1);
    Board().ClaimAwards();
    EXPECT_EQ(economy::Wallet().GetItemNum(economy::CurrencyType::Diamond), diamonds);
    EXPECT_FLOAT_EQ(economy::Wallet().GetAllCoinBuff(), bonus);
}

TEST_F(Ranking, EveryRewardTiersDiamondsStandInOneColumn) {
    Do("show RankAwardPanel");
    Wait(0.5);
    // Equal left edges collapse into one entry, so a set of size one means a single column.
    std::set<float> lefts;
    for (const Handle<Node>& label : drive::FindByPath("awardText")) {
        if (label->IsActiveInTree()) lefts.insert(engine::ScreenRectOf(label).min.x);
    }
    // The last tier has no boost beside its diamonds.
    EXPECT_EQ(std::ssize(lefts), 1) << fmt::format("{}", fmt::join(lefts, " "));
}

}  // namespace
}  // namespace screens
