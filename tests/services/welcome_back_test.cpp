/*
 * Checks what a returning player is paid for the time away, when the daily gift comes back and
 * when the rating is asked for. The tests drive the game by Do commands and button presses, let
 * frames pass, and compare the change in the wallet with OfflineIncome or the config tables. Time
 * is moved by the away command or by skipping the wall clock, so no test waits for real hours.
 */
#include "config/tables/offers.h"
#include "economy/builds/build_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/records/progress.h"
#include "framework/save/save_file_by_thread.h"
#include "framework/save/serializ_help.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/offline/off_line_panel.h"
#include "services/offline/offline_income.h"
#include "services/rating/praise_guide_mgr.h"
#include "support/game_test.h"

namespace services {
namespace {

using economy::CurrencyType;
using economy::Wallet;

class WelcomeBack : public drive::GameTest {
protected:
    WelcomeBack() {
        screens::GuideMgr::Instance().isCloseGuide = true;
        screens::GuideMgr::Instance().SaveData();
        economy::BuildMgr::UpgradeBuilding(config::APPConst::kcId, 1);
        Wait(3);
    }

    static const config::OffLineMan_Property& Rules() { return *config::OffLineMan_DataBase::GetPropertyByID(1); }
    // The plain offer, before any doubling. The rate comes from the buildings as they stand at the
    // call, so an upgrade in between would change what is expected.
    static std::int64_t IncomeOf(int minutes) {
        return OfflineIncome(minutes, economy::BuildMgr::GetOfflineIncomePerMin(), 0, 1);
    }
    /// What pressing that button twice adds to the wallet.
    BigInteger Collect(const char* button, CurrencyType item = CurrencyType::Coin) {
        const BigInteger before = Wallet().GetItemNum(item);
        Tap(button);
        // The second press goes straight to the button, whether or not a tap could still reach it.
        // The sum must hold one payment only.
        Find(button)->Get<Button>()->Submit();
        Wait(4);
        return Wallet().GetItemNum(item) - before;
    }
};

TEST_F(WelcomeBack, TheTwoStretchesPayAtTheirOwnRates) {
    const int stretch = Rules().Time[0];
    // Minutes up to Time[0] pay by IncomePro, later ones by IncomePro2. The third argument picks
    // the entry in those tables and the fourth multiplies the result, so one minute past the
    // stretch at 1000 a minute, with 1 and 2 given, pays IncomePro2[1] * 2000.
    EXPECT_EQ(OfflineIncome(stretch, 1000, 0, 1), std::lround(Rules().IncomePro[0] * 1000 * stretch));
    EXPECT_EQ(OfflineIncome(stretch + 1, 1000, 1, 2) - OfflineIncome(stretch, 1000, 1, 2),
              std::lround(Rules().IncomePro2[1] * 2000));
    // A product too large for 64 bits stops at the maximum instead of wrapping round.
    EXPECT_EQ(OfflineIncome(Rules().Time[1], INT64_MAX, 0, 1), INT64_MAX);
}

TEST_F(WelcomeBack, TimeAwayPaysOnceUpToItsCapAndAClockSetBackPaysNothing) {
    ASSERT_GT(IncomeOf(60), 0);
    // The command counts in minutes. 100000 is far beyond Time[1], so the pay is that of Time[1]
    // minutes, and obtain_Btn gives it twice.
    Do("away 100000");
    WaitUntil([] { return IsShowing("doubleCount_text"); });
    EXPECT_EQ(Find("doubleCount_text")->Get<Text>()->GetText(),
              framework::NumberConvert::ConvertBigIntegerToFloat(2 * IncomeOf(Rules().Time[1])))
        << "the double button says what it pays";
    EXPECT_EQ(Collect("obtain_Btn"), 2 * IncomeOf(Rules().Time[1]));
    // On the disk already, so that a crash now can't lose them.
    SaveFileByThread::Drain();
    // Read back from the file, not from memory, so that the coins compared are those really
    // written.
    const auto saved = SerializHelp::DeserializeFileToObj(folder.path / "PlayerData.data");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetItemSerDatas(1).itemProps.Get(CurrencyType::Coin), Wallet().GetItemNum(CurrencyType::Coin));
    EXPECT_FALSE(UIMgr::IsShowing<OffLinePanel>());
    // A negative time away is what a clock set back looks like. No dialog may come up for it.
    Do("away -500");
    Wait(1);
    EXPECT_FALSE(UIMgr::IsShowing<OffLinePanel>());
}

TEST_F(WelcomeBack, TheTimeAwayNamesHoursAndMinutes) {
    const std::string minutes = framework::LanguageMgr::GetTranstion(1, 3);
    // Under an hour the hours are left out, while whole hours still show their zero minutes: 125
    // gives 2 h 5, and 480 gives 8 h 0.
    EXPECT_EQ(OfflineTimeText(7), " <color=#519F87>7</color> " + minutes);
    EXPECT_EQ(OfflineTimeText(125), " <color=#519F87>2</color> h <color=#519F87>5</color> " + minutes);
    EXPECT_EQ(OfflineTimeText(480), " <color=#519F87>8</color> h <color=#519F87>0</color> " + minutes);
}

TEST_F(WelcomeBack, MinutesAwayWhileTheDialogIsUpAreOfferedNext) {
    Do("away 125");
    Wait(1);
    EXPECT_THAT(Find("time_text")->Get<Text>()->GetText(), testing::ContainsRegex(">2<.*>5<"));
    // This absence is reported while the dialog for 125 minutes is still open, and must neither
    // replace nor add to that offer.
    Do("away 60");
    Wait(1);
    // Collect presses twice, yet the second press must not swallow the next offer: first the 125
    // minutes are paid, then the 60.
    EXPECT_EQ(Collect("colse_btn"), IncomeOf(125));
    EXPECT_EQ(Collect("colse_btn"), IncomeOf(60));
}

TEST_F(WelcomeBack, TheDailyGiftComesEveryTwentyFourHoursInAnyLocale) {
    const int gift = config::DiamonData_DataBase::GetPropertyByID(6)->GiveJewel;
    Do("show GameMallPanel");
    EXPECT_EQ(Collect("GetDoubleBtn", CurrencyType::Diamond), 2 * gift);

    // German dates and numbers are written differently, and the 24 hours must be counted the same.
    options.locale = "de_DE";
    // The hours add up across both restarts: at 23 the gift is still withheld, and one hour later,
    // at 24, it is there.
    for (const int hours : {23, 1}) {
        Start();
        WallClock::Skip(hours * 3600);
        Do("show GameMallPanel");
        EXPECT_EQ(IsShowing("GetRewardBtn"), hours == 1);
    }
    EXPECT_EQ(Collect("GetRewardBtn", CurrencyType::Diamond), gift);
}

TEST_F(WelcomeBack, TheGiftCardShowsWhatEachButtonPaysAndNoNumberOnceItIsTaken) {
    const std::pair<const char*, const char*> buttons[] = {{"GetDoubleBtn", "doubleAmount_text"},
                                                           {"GetRewardBtn", "amount_text"}};
    for (const auto& [button, label] : buttons) {
        Do("show GameMallPanel");
        // Read before the press, because the label is gone once the gift is taken.
        const int offered = std::stoi(Find(label)->Get<Text>()->GetText());
        EXPECT_EQ(Collect(button, CurrencyType::Diamond), offered) << button;
        // Collect's number would say less than a doubled gift paid.
        EXPECT_FALSE(IsShowing("amount_text")) << button;
        Do("hide GameMallPanel");
        // A full day later the gift is due again, so the second button has something to pay.
        WallClock::Skip(24 * 3600);
    }
}

TEST_F(WelcomeBack, TheRatingIsAskedOnceARunOnAClearScreenUntilRefusedThrice) {
    const auto asks = [&] {
        PraiseGuideMgr::Instance().ShowPraiseGuidePanel();
        Wait(3.5);
        return UIMgr::IsShowing("PraiseGuidePanel");
    };
    // With a length of 29 the rating is not asked yet. One AddOnlineTimeLength later it is due,
    // but the open mall panel holds it back.
    Record().GetPraiseGuideData() = {.onlineTimeLength = 29, .loginTimes = 3, .refuseTimes = 2};
    EXPECT_FALSE(asks());
    PraiseGuideMgr::Instance().AddOnlineTimeLength();
    Do("show GameMallPanel");
    EXPECT_FALSE(asks());
    Tap("GameMallPanel/window/close_btn");
    // Closing the mall has let the waiting question through, so there is a button to tap. This
    // refusal takes refuseTimes from 2 to 3, after which even a new run doesn't ask.
    Tap("refuse_btn");
    Start();
    EXPECT_FALSE(asks());
}

}  // namespace
}  // namespace services
