/*
 * Checks payments, the star rating and the income boosts against exact numbers. An EventLog
 * records which of its listed events the calls fire, and Take hands them over for comparison. The
 * boosts of the wheel, of couples and of timed buffs have a test each, because they differ in what
 * they add up and in what outlives a chapter change or a restart.
 */
#include "economy/economy_test.h"
#include "economy/wallet/love_map_attribute.h"
#include "framework/startup/game_mgr.h"
#include "services/offers/ad_spot_mgr.h"

namespace economy {
namespace {

using enum EventKey;
using WalletTest = EconomyTest;

TEST_F(WalletTest, HugeAmountsAreExactAndARefusedPaymentChangesNothing) {
    // 2^80 + 1 needs 81 bits, so a double on the way through the save or the payment would lose
    // the final 1.
    const BigInteger fortune = BigInteger::Pow(2, 80) + 1;
    Wallet().SetNumItem(CurrencyType::Coin, fortune);
    Start();
    EventLog log{ItemNumUpdate, MissionKillUpdate};
    EXPECT_FALSE(Wallet().CoseItem(CurrencyType::Coin, fortune + 1));
    EXPECT_FALSE(Wallet().CoseItem(CurrencyType::Diamond, fortune));
    EXPECT_THAT(Do("state"), testing::HasSubstr(R"("coins":"1208925819614629174706177")"));
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_TRUE(IsShowing("TipPanel"));

    EXPECT_TRUE(Wallet().CoseItem(CurrencyType::Coin, fortune - 200));
    EXPECT_EQ(Coins(), 200);
    EXPECT_THAT(log.Take(), ElementsAre(ItemNumUpdate, MissionKillUpdate));
    // With false as the third argument the payment leaves out ItemNumUpdate but still fires
    // MissionKillUpdate.
    EXPECT_TRUE(Wallet().CoseItem(CurrencyType::Coin, 200, false));
    EXPECT_THAT(log.Take(), ElementsAre(MissionKillUpdate));
    Wallet().AddItem(CurrencyType::Coin, 700);
    // 700 - 1000 would be -300, but the balance stops at 0.
    Wallet().AddItem(CurrencyType::Coin, -1000);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WalletTest, TheWheelsBoostWaitsForTheTopBarAndAddsOnlyANewValue) {
    EventLog log{AdSpotBufferTime};
    Wallet().SetTurnBuff(10, 60);
    EXPECT_EQ(Wallet().GetTurnTableBuff(), 0) << "nothing would count it down";
    Do("show TopUIPanel");
    // The first 10 counts, the second is no new value, 20 brings the sum to 30 and -5 is ignored.
    // That makes two events and an income factor of 1 + 30 / 100 = 1.3.
    for (const int value : {10, 10, 20, -5}) Wallet().SetTurnBuff(value, 60);
    EXPECT_EQ(Wallet().GetTurnTableBuff(), 30);
    EXPECT_EQ(log.Take().size(), 2u);
    EXPECT_FLOAT_EQ(Wallet().GetAdIncomeBuff(), 1.3f);
    Wallet().ResetTurnTableBuff();
    EXPECT_FLOAT_EQ(Wallet().GetAdIncomeBuff(), 1);
}

TEST_F(WalletTest, TheRatingIsZeroForAChapterNeverEnteredAndStopsAtFive) {
    EXPECT_EQ(Wallet().GetCurChapterStar(2), 0);
    Wallet().SetNumItem(CurrencyType::Star, Wallet().GetMaxStarNum() + 50);
    EXPECT_EQ(Wallet().StarNum(), 5);
}

TEST_F(WalletTest, ACoupleGivesOneBonusAndTwiceWhenActive) {
    LoveMapAttribute& bonuses = LoveMapAttribute::Instance();
    const float base = bonuses.globalBuff;
    // The active 0.05 doubles to 0.1. The second record gives 0.1 to the bar and drops its offline
    // part; the third gives 0.25 to its stall and drops the 9. Above base, the stall has 1 + 0.1 +
    // 0.25 = 1.35 and the bar 1 + 0.1 + 0.1 = 1.2.
    bonuses.InitAttribute({.buff = 0.05f}, true);
    bonuses.InitAttribute({.barIncome = 0.1f, .offline = 0.2f}, false);
    bonuses.UpgradeAttribute({.buff = 9, .stallId = kcId, .yield = 0.25f});
    EXPECT_FLOAT_EQ(bonuses.GetStallBuff(kcId), base + 1.35f);
    EXPECT_FLOAT_EQ(bonuses.GetBarBuff(), base + 1.2f);
    EXPECT_EQ(bonuses.offline, 0);
    EXPECT_EQ(bonuses.GetDescribe({.buff = 0.05f}, true), "All income +10%");
    EXPECT_EQ(bonuses.GetDescribe({.stallId = kcId, .yield = 0.0345f}, false), "Hot Dog Stand earns 3.45% more");
    EXPECT_EQ(bonuses.GetDescribe({}, false), "");

    GoToChapter(2);
    EXPECT_EQ(bonuses.GetStallBuff(kcId), base + 1);
}

TEST_F(WalletTest, RunningBoostsOutliveAChapterChangeAndSavedOnesARestart) {
    const float base = Wallet().GetAddCoinAllBuff();
    const auto hour = std::make_shared<BuffData>(GameMgr::CurrentDateTime() + 3600, 0.5f);
    LoveMapAttribute::Instance().AddGlobeBuff(hour);
    // The same object added again counts once. The buffs give 0.5 + 0.25, and a gainIncome of 2
    // adds 1 more until the restart.
    LoveMapAttribute::Instance().AddGlobeBuff(hour);
    LoveMapAttribute::Instance().AddGlobeBuff(std::make_shared<BuffData>(GameMgr::CurrentDateTime() + 60, 0.25f));
    services::AdSpotMgr::Instance().gainIncome = 2;
    GoToChapter(2);
    EXPECT_FLOAT_EQ(Wallet().GetAddCoinAllBuff(), base + 1.75f);
    Start();
    EXPECT_FLOAT_EQ(Wallet().GetAddCoinAllBuff(), base + 0.75f);

    // 61 seconds outlast the buff of 60 but not the hour's, so 0.5 is left.
    Wait(61);
    LoveMapAttribute::Instance().ClearBuff();
    EXPECT_FLOAT_EQ(Wallet().GetAddCoinAllBuff(), base + 0.5f);
    EXPECT_EQ(Record().buffDataSer->buffDatas.size(), 1u);
}

}  // namespace
}  // namespace economy
