/*
 * Plays the game as a developer would and checks the debug panel, the numbered switches, the log
 * window and the shortcut keys. Open() starts the game and gets past the tutorial; from there keys
 * and taps reach the tools, and Submit() types a value into one switch's row. The effects are read
 * from the managers that the tools change, such as the purse, the spawning and the flags in
 * Switches(). Steps within a test share one running game, so their order matters, and a second
 * Start() shows what was stored.
 */
#include <thread>

#include "activities/couples/love_data_mgr.h"
#include "activities/guests/customer_spe_mgr.h"
#include "config/tables/activities.h"
#include "customers/bubbles/cus_dining_bar.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "devtools/m_debug_mgr.h"
#include "devtools/overlays/watch_dog.h"
#include "devtools/panels/debug_tools.h"
#include "devtools/panels/switch_on_off.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/text/input_field.h"
#include "engine/ui/controls/scroll_area.h"
#include "framework/base/event_manager.h"
#include "framework/panels/tip_panel.h"
#include "framework/panels/ui_loading.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"
#include "scene/reviews/cus_evaluate.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/ads/ad_services.h"
#include "services/ads/google_ads_client.h"
#include "services/local/local_modules.h"
#include "services/offers/ad_spot_event_data.h"
#include "services/rating/praise_guide_mgr.h"
#include "staff/cleaning/chair_rubbish_mgr.h"
#include "support/play_test.h"

namespace devtools {
namespace {

using economy::CurrencyType;
using testing::HasSubstr;

economy::ItemPropsManager& Purse() {
    return economy::ItemPropsManager::Intance();
}

BigInteger Amount(int item) {
    return Purse().GetItemNum(item);
}

// The developer option is set in the constructor, before a test starts the game, so a test can
// still clear it first.
class DeveloperTools : public drive::PlayTest {
protected:
    DeveloperTools() { options.developer = true; }
    // Logging is switched globally and a test may leave it on, so it is turned off again for
    // whatever runs next.
    ~DeveloperTools() override { SetLogEnabled(false); }

    // The tutorial has to be skipped here, because while it runs the four-finger key and the gm
    // button change the speed instead of opening their panels.
    void Open() {
        Start();
        Do("skip-tutorial");
        Wait(4);
    }

    // The key toggles, so the panel must be hidden when this is called. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void OpenDebugPanel() {
        Do("key FourFingers");
        Wait(0.1);
        ASSERT_TRUE(DebugTools::Instance().isShowDebugPanel);
    }

    /// Types into a switch's row and submits it, as a developer would.
    void Submit(int number, std::string_view text) {
        // Some switches close the panel when they run, so it is opened here only if the last one
        // did so.
        if (!SwitchOnOffPanel::Instance->IsShown()) Tap("gm_btn");
        const Handle<Node> row = Find(fmt::format("switch{}", number));
        // A row outside the visible part of the list can't be tapped, so it is scrolled into view
        // and given a moment to settle.
        Find("rows")->Get<ScrollArea>()->Reveal(row);
        Wait(0.1);
        Tap(fmt::format("switch{}/Input", number));
        const auto field = Find(fmt::format("switch{}/Input", number))->Get<InputField>();
        while (!field->GetText().empty()) Do("key Backspace");
        // The field has been emptied by now, so an empty text submits an empty row, which is a
        // case of its own.
        if (!text.empty()) Do(fmt::format("type {}", text));
        Do("key Enter");
        Wait(0.05);
    }

    static int Value(SwitchOnoffKey key) { return SwitchOnOffElements::Instance().GetValue(key); }
    static bool PanelShown() { return SwitchOnOffPanel::Instance->IsShown(); }
};

TEST_F(DeveloperTools, APlayerCanReachNoneOfThem) {
    options.developer = false;
    Open();
    // The keys include those that open a panel and those that change the speed, so the checks
    // below cover both kinds.
    for (const char* key : {"FourFingers", "W", "T", "Up", "E"}) Do(fmt::format("key {}", key));
    Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(DebugTools::Existing());
    // Existing() is asked instead of Instance(), because the question is whether the tools were
    // made at all.
    EXPECT_FALSE(SwitchOnOffPanel::Instance);
    EXPECT_FALSE(WatchDog::Instance);
    EXPECT_FALSE(GetWorld().Find("GmTools"));
}

TEST_F(DeveloperTools, FourFingersShowAndHideThePanelButSpeedTheTutorialUp) {
    Start();
    // The key must be pressed while the tutorial is running, since that state decides what it
    // does.
    WaitUntil([] { return screens::GuideMgr::Instance().isGuideIng; });
    Wait(4);
    Do("key FourFingers");
    Wait(0.1);
    EXPECT_FALSE(DebugTools::Instance().isShowDebugPanel);
    EXPECT_EQ(Time::Scale(), 20);
    Wait(1);
    EXPECT_TRUE(UIMgr::IsShowing<TipPanel>()) << "the tip stays long enough to read, however fast the game runs";
    Tap("gm_btn");
    Wait(1.1);
    // The gm button also sets a speed during the tutorial, 10 against the 20 of the key, and
    // leaves its panel shut.
    EXPECT_EQ(Time::Scale(), 10);
    EXPECT_FALSE(PanelShown());

    // Starting again with the tutorial skipped makes the same key toggle the panel.
    Open();
    OpenDebugPanel();
    Do("key FourFingers");
    Wait(0.1);
    EXPECT_TRUE(DebugTools::Instance().isShowDebugPanel) << "held fingers toggle only every 3 s";
    // After the 3 s pause the key counts again, so the press that was ignored before now hides the
    // panel.
    Wait(3);
    Do("key FourFingers");
    Wait(0.1);
    EXPECT_FALSE(DebugTools::Instance().isShowDebugPanel);
}

TEST_F(DeveloperTools, EveryDebugButtonDoesWhatItSays) {
    Open();
    OpenDebugPanel();
    const auto roses = [] { return screens::RobotDataMgr::Info().roseCount; };
    const auto good = [] { return economy::Facilities().GetGoodCommentNum(); };
    // Each row is measured before and after its tap, and change is the difference. Rows build on
    // each other: Time+1 takes the scale from 1 to 2, so Time=1 then gives -1, and Roses-30 has
    // the 40 roses of the row before to take from.
    const struct {
        const char* button;
        std::function<int()> measure;
        int change;
    } kCases[] = {
        {"Time+1", [] { return static_cast<int>(Time::Scale()); }, 1},
        {"Time=1", [] { return static_cast<int>(Time::Scale()); }, -1},
        {"Frames", [] { return Find("FrameRate")->IsActive() ? 1 : 0; }, -1},
        {"Stars+10", [] { return Amount(CurrencyType::Star).ToInt(); }, 10},
        {"Coins+10000", [] { return Amount(CurrencyType::Coin).ToInt(); }, 10000},
        {"Roses+40", roses, 40},
        {"Roses-30", roses, -30},
        {"Good+10", good, 10},
        {"Good-8", good, -8},
        {"Ranking", [] { return screens::RobotDataMgr::Instance().rankUnlock ? 1 : 0; }, 1},
        {"Loading", [] { return UIMgr::IsShowing<UILoading>() ? 1 : 0; }, 1},
    };
    for (const auto& each : kCases) {
        const int before = each.measure();
        Tap(each.button);
        Wait(0.05);
        EXPECT_EQ(each.measure() - before, each.change) << each.button;
        // The loading screen is raised by the last row and has to be gone before the taps below.
        if (UIMgr::IsShowing<UILoading>()) {
            Wait(10.5);
            EXPECT_FALSE(UIMgr::IsShowing<UILoading>()) << "it gives up by itself";
        }
    }
    Tap("Frames");

    // Set beforehand, so that the check can only pass if the button clears it.
    services::PraiseGuideMgr::Instance().hasPraised = true;
    Tap("Rating");
    EXPECT_FALSE(services::PraiseGuideMgr::Instance().hasPraised);

    // One performer at a time, and the rest share the offers' three places, so the magician waits for the dancer.
    activities::CustomerSpeMgr& guests = *activities::CustomerSpeMgr::instance;
    for (const char* button : {"Clown", "Dancer", "Magician", "Investor", "Cupid"}) Tap(button);
    Wait(0.1);
    std::vector<int> arrived;
    // Guests are collected by id and not by arrival, so the expected list is in rising order; id 3
    // is the one held back.
    for (int id = 1; id <= 5; ++id) {
        if (guests.GetCSById(id)) arrived.push_back(id);
    }
    EXPECT_THAT(arrived, testing::ElementsAre(1, 2, 4, 5));

    // The tree is searched before the tap as well, so the bubble must come from the button.
    EXPECT_THAT(Do("tree"), testing::Not(HasSubstr("GachaAwardBubble")));
    Tap("Capsule");
    Wait(0.1);
    EXPECT_THAT(Do("tree"), HasSubstr("GachaAwardBubble"));

    Do("fill");
    PlayerDataMgr::Record().useBenefitTimes = 0;
    Tap("Benefit");
    EXPECT_EQ(screens::BenefitMgr::remainTimes(), screens::BenefitMgr::kUsesPerDay);

    Tap("Close");
    EXPECT_FALSE(DebugTools::Instance().isShowDebugPanel);
}

TEST_F(DeveloperTools, TheAdButtonsPlayAnAdAndSayHowItWent) {
    Open();
    // Ads load on real time, so a short load keeps the waits below brief.
    Service<services::LocalAdSettings>().loadMilliseconds = 1;
    OpenDebugPanel();
    LogCapture log;
    // The module's thread keeps real time.
    const auto inRealTime = [](const std::function<bool()>& ready) {
        // Each poll sleeps for a real millisecond, since game time alone could run out before the
        // other thread has done anything. The condition is captured by value, so the returned
        // function does not depend on the argument's lifetime.
        return [ready] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return ready();
        };
    };
    WaitUntil(inRealTime([] { return services::GoogleAdsClient::Instance().IsRewardLoaded().first; }), 20);
    Tap("Reward");
    Tap("finish");
    WaitUntil(inRealTime([&] { return log.Contains("## 视屏广告播放成功！！"); }), 20);
    WaitUntil(inRealTime([] { return services::GoogleInsertAdMgr::Instance().IsLoaded(); }), 20);
    Tap("Interstitial");
    // Closing an interstitial early still counts as played, whereas the reward ad above is watched
    // to its end.
    Tap("close_early");
    WaitUntil(inRealTime([&] { return log.Contains("## 插屏广告播放成功！！"); }), 20);

    // Ads still load with this setting and fail only on being shown, so the button gets as far as
    // the failure message.
    Service<services::LocalAdSettings>().failToShow = true;
    Wait(2.5);
    WaitUntil(inRealTime([] { return services::GoogleAdsClient::Instance().IsRewardLoaded().first; }), 20);
    Tap("Reward");
    WaitUntil(inRealTime([&] { return log.Contains("## 视屏广告播放失败！！"); }), 20);
}

TEST_F(DeveloperTools, TheLogWindowKeepsToItsLimitAndHidesChatterOnRequest) {
    Open();
    DebugTools& tools = DebugTools::Instance();
    // With logging off, only the messages handed over directly below reach the window, which keeps
    // its last lines predictable.
    SetLogEnabled(false);
    // The number is padded with x to a width of 100 + i * 80, so the messages grow from 100
    // characters to 3220 and pass from fitting to being too long.
    for (int i = 0; i < 40; ++i)
        tools.Application_logMessageReceived(fmt::format("{:x>{}}", i, 100 + i * 80), LogKind::Error);
    EXPECT_LE(tools.mLogSBuilder.size(), DebugTools::maxLenth);
    EXPECT_LE(tools.mLogShowBuilder.size(), DebugTools::maxLenth);
    EXPECT_THAT(tools.mLogShowBuilder, testing::EndsWith("…\n")) << "a message too long for the window is cut";
    // A short message after a cut one must start on its own line, whole and with its colour tags
    // closed.
    tools.Application_logMessageReceived("汤面", LogKind::Error);
    EXPECT_THAT(tools.mLogShowBuilder, testing::EndsWith("…\n<color=red>汤面</color>\n"));
    SetLogEnabled(true);

    // With this flag on, the plain remark is left out although it was logged between the other
    // two; with it off, the same remark appears.
    Switches().IsOpenComLog = true;
    LogWarning("a warning");
    LogInfo("a remark");
    LogError("an error");
    EXPECT_THAT(tools.mLogShowBuilder, testing::EndsWith("<color=red>an error</color>\n"));
    EXPECT_THAT(tools.mLogShowBuilder, testing::Not(HasSubstr("a remark")));
    Switches().IsOpenComLog = false;
    LogInfo("a remark");
    EXPECT_THAT(tools.mLogShowBuilder, testing::EndsWith("<color=whrite>a remark</color>\n"));
}

TEST_F(DeveloperTools, SwitchesChangeWhatTheySay) {
    Open();
    // A known amount to start from, so that the three coin rows below don't depend on what a new
    // game gives.
    Purse().SetNumItem(CurrencyType::Coin, 50);
    MDebugMgr& flags = Switches();
    auto& spawning = customers::CustomerMgr::Shared();
    // The rows run in order in one game, and the state carries over. Switch 4 gives 50 coins for
    // each one typed and stops at zero: 10 gives 500, -1 gives 0, and 2 gives 100 even from an
    // empty purse. Switch 3 adds 1000 diamonds to the 20 at the start. Saving is turned off and on
    // again at the end.
    const struct {
        int number;
        const char* text;
        std::function<bool()> done;
    } kCases[] = {
        {4, "10", [] { return Amount(CurrencyType::Coin) == 500; }},
        {4, "-1", [] { return Amount(CurrencyType::Coin) == 0; }},
        {4, "2", [] { return Amount(CurrencyType::Coin) == 100; }},
        {3, "1", [] { return Amount(CurrencyType::Diamond) == 1020; }},
        {8, "-3", [] { return Time::Scale() == 0; }},
        {8, "2", [] { return Time::Scale() == 2 && PanelShown(); }},
        {10, "1", [&] { return spawning.faseCreateNum == 10; }},
        {10, "0", [&] { return spawning.faseCreateNum == -1; }},
        {15, "1", [] { return economy::BuildDataMgr::Instance().isOnceClearAllFood; }},
        {16, "1", [] { return scene::LocalCommonUtil::evaTxtTag; }},
        {17, "1", [] { return staff::ChairRubbishMgr::Instance().isFastAddRubble; }},
        {18, "1", [&] { return spawning.goWcTag; }},
        {19, "2", [&] { return flags.diningEndTag == 2; }},
        {20, "1", [&] { return flags.GoColaTag; }},
        {21, "3", [&] { return flags.LotteryAwardTag == 3; }},
        {22, "1", [&] { return flags.GoodEvaNeedMvs == 1; }},
        {24, "1", [&] { return flags.diningHalfWayLeaveTag == 1; }},
        {25, "1", [] { return economy::BuildMgr::State().allUnlockSeatNum > 100; }},
        {28, "1", [&] { return flags.BuffCusFlyMoneyTag; }},
        {29, "1", [&] { return flags.ShowEvaTag; }},
        {30, "1", [&] { return flags.MagicBuff; }},
        {31, "1", [&] { return !flags.UIOnClickTag; }},
        {33, "1", [&] { return flags.DebugTab; }},
        {34, "1", [&] { return !flags.NoFoodHaveFoodTag; }},
        {35, "3", [&] { return flags.targetDiningExpTag == 3; }},
        {38, "1", [&] { return flags.SingleCusTag; }},
        {39, "2", [&] { return flags.testTargetLine == 2; }},
        {40, "1", [&] { return flags.diningMatchTag == 1 && !PanelShown(); }},
        {41, "1", [&] { return flags.cusLineTag; }},
        {42, "1", [&] { return flags.IsOpenComLog; }},
        {44, "1", [&] { return flags.OffPauseTag; }},
        {45, "1", [] { return MDebugMgr::OffIncomeTag(); }},
        {12, "0", [] { return !PlayerDataMgr::Record().gameComSettingSer->isSaveData; }},
        {12, "1", [] { return PlayerDataMgr::Record().gameComSettingSer->isSaveData; }},
    };
    for (const auto& each : kCases) {
        Submit(each.number, each.text);
        EXPECT_TRUE(each.done()) << each.number << " with " << each.text;
    }

    const auto& models = customers::CustomerLogic::customerModels();
    // The result is dereferenced at once, so the table must hold a model with index 1.
    const auto wanted = *std::ranges::find_if(models, [](const auto& model) { return model->index == 1; });
    // Read before the switch runs, because the chosen model must keep this weight while the others
    // drop to 1.
    const int weight = wanted->weight();
    Submit(0, std::to_string(wanted->id));
    for (const auto& model : models) EXPECT_EQ(model->weight(), model == wanted ? weight : 1) << model->id;

    // Switch 25 was set to 1 in the table above, which raised the seats past 100, so there are 100
    // to take away here.
    const int seats = economy::BuildMgr::State().allUnlockSeatNum;
    Submit(25, "2");
    EXPECT_EQ(economy::BuildMgr::State().allUnlockSeatNum, seats - 100);
    // Taking 100 from 80 would give -20; the switch must leave the number alone instead.
    economy::BuildMgr::State().allUnlockSeatNum = 80;
    Submit(25, "2");
    EXPECT_EQ(economy::BuildMgr::State().allUnlockSeatNum, 80) << "never below 100 by this switch";
}

TEST_F(DeveloperTools, TheExpressionSwitchShowsOnlyExpressionsThereAre) {
    Open();
    // 5 is the last expression accepted and 6 the first refused. A refused number, below or above
    // the range, reads back as -1.
    for (const auto& [typed, shown] : {std::pair{0, 0}, {5, 5}, {6, -1}, {-7, -1}, {99, -1}}) {
        Submit(35, std::to_string(typed));
        EXPECT_EQ(customers::CustomerLogic::GetExpIndexLineIndex(0), shown) << typed;
    }
    // The last number typed was 99, so customers now play on for a minute with a refused
    // expression and must cause no fault.
    Wait(60);
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

TEST_F(DeveloperTools, SwitchesGrantStarsAndCoinsByTheRestaurantsSize) {
    Open();
    // The grants are parts of the restaurant's total stars. With a total of 12 the share is 2.4:
    // switch 3 gives 2.4 + 0.5 cut to 2, and switch 6 gives 2.4 * 4.5 = 10.8 cut to 10.
    const float share = static_cast<float>(economy::BuildMgr::State().allStarNum) / 5;
    const BigInteger stars = Amount(CurrencyType::Star), coins = Amount(CurrencyType::Coin);
    Submit(3, "2");
    EXPECT_EQ(Amount(CurrencyType::Star) - stars, static_cast<int>(share + 0.5f));
    Submit(6, "1");
    EXPECT_EQ(Amount(CurrencyType::Coin) - coins, BigInteger(100'000'000'000));
    // The starting amount was read before switch 3 ran, so both grants are in the difference.
    EXPECT_EQ(Amount(CurrencyType::Star) - stars, static_cast<int>(share + 0.5f) + static_cast<int>(share * 4.5f));
    // A value of 2 must not pay the coins again, so the total is the same as after the first run.
    Submit(6, "2");
    EXPECT_EQ(Amount(CurrencyType::Coin) - coins, BigInteger(100'000'000'000));
}

TEST_F(DeveloperTools, TheCoupleSwitchMakesBothPartnersLikelyAndKeepsTheRowsAsTheyWere) {
    Open();
    const auto couple = config::LoveMap_DataBase::GetPropertyByIndex(0);
    const int mood = couple->moodValue;
    const auto& models = customers::CustomerLogic::customerModels();
    // These are the weights in the loaded rows, kept apart from weight(), which is what the switch
    // is meant to change.
    std::vector<int> rowWeights;
    for (const auto& model : models) rowWeights.push_back(model->cnTab->CreatWeight[model->orderIndex]);

    Submit(43, std::to_string(couple->id));
    EXPECT_TRUE(Switches().TestLoveMapTag);
    // The mood is replaced only as it is read: the call gives 0 while the row keeps its own value.
    EXPECT_EQ(Switches().LoveMoodValue(couple->id, couple->moodValue), 0);
    EXPECT_EQ(couple->moodValue, mood);
    // A condition holds a model's id and then its index, and both must match. The result is
    // dereferenced at once, so each condition has to name a model in the list.
    const auto partner = [&](const config::Ints& condition) {
        return *std::ranges::find_if(
            models, [&](const auto& model) { return model->id == condition[0] && model->index == condition[1]; });
    };
    EXPECT_EQ(partner(couple->triggerConditionId1)->weight(), 1000);
    EXPECT_EQ(partner(couple->triggerConditionId2)->weight(), 1000);
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i]->cnTab->CreatWeight[models[i]->orderIndex], rowWeights[i]);
    }
    // An id that belongs to no couple ends the couple test instead of leaving the last one in
    // force.
    Submit(43, "987654");
    EXPECT_FALSE(Switches().TestLoveMapTag);
}

// The row must not say one thing and do another.
TEST_F(DeveloperTools, TextThatIsNotANumberShowsOneAndRunsTheSwitchWithOne) {
    Open();
    // Besides plain words these are a number with a tail, nothing at all, two numbers, and one
    // above 2147483647, too large for a 32-bit int. Each counts as 1, which adds 1000 diamonds.
    for (const char* text : {"abc", "1x", "", "1 2", "99999999999"}) {
        const BigInteger diamonds = Amount(CurrencyType::Diamond);
        Submit(3, text);
        EXPECT_EQ(Amount(CurrencyType::Diamond), diamonds + 1000) << text;
        EXPECT_EQ(Find("switch3/Input")->Get<InputField>()->GetText(), "1") << text;
    }
    // The speed is first moved to 5, as a fallback to 1 could not be told from no change
    // otherwise. The speed, the stored value and the row's text must then agree.
    Submit(8, "5");
    Submit(8, "fast");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Value(SwitchOnoffKey::timeScale), 1);
    EXPECT_EQ(Find("switch8/Input")->Get<InputField>()->GetText(), "1");
}

TEST_F(DeveloperTools, WithThePassThroughSwitchATapNamesWhatItHit) {
    Open();
    LogCapture log;
    Tap("diamondButton");
    EXPECT_FALSE(log.Contains("点到的ui2名字")) << "quiet by default";
    Submit(31, "1");
    // The panel stays open after this switch, so it is closed before the button beneath is tapped
    // again.
    Tap("gm_close");
    Tap("diamondButton");
    EXPECT_TRUE(log.Contains("点到的ui2名字 == 0 diamondButton"));
}

TEST_F(DeveloperTools, OnlyTheOfflineIncomeSwitchOutlastsARestartAndItStopsTheOffer) {
    Open();
    Submit(45, "1");
    Submit(20, "1");
    Submit(42, "1");
    // Starting without Open() keeps the record of the first run, so what is still set afterwards
    // was stored, and the other two flags are back to off.
    Start();
    Wait(4);
    EXPECT_TRUE(MDebugMgr::OffIncomeTag());
    EXPECT_FALSE(Switches().GoColaTag);
    EXPECT_FALSE(Switches().IsOpenComLog);
    Tap("gm_btn");
    // The row must show the stored value too, or the panel would claim the switch is off while it
    // works.
    EXPECT_EQ(Find("switch45/Input")->Get<InputField>()->GetText(), "1");
    Tap("gm_close");
    Do("away 120");
    Wait(1);
    EXPECT_FALSE(UIMgr::IsShowing("OffLinePanel"));

    // The same absence with the switch off does bring the offer, which shows that the switch was
    // what held it back.
    Submit(45, "0");
    Tap("gm_close");
    Do("away 120");
    WaitUntil([] { return UIMgr::IsShowing("OffLinePanel"); }, 5);
}

TEST_F(DeveloperTools, TheSavingSwitchIsStoredEvenAsItTurnsSavingOff) {
    Open();
    // Turning saving off must itself be saved first; otherwise the restart would load the old
    // record with saving still on.
    Submit(12, "0");
    Start();
    Wait(4);
    EXPECT_FALSE(PlayerDataMgr::Record().gameComSettingSer->isSaveData);
    Tap("gm_btn");
    EXPECT_EQ(Find("switch12/Input")->Get<InputField>()->GetText(), "0");
    Submit(12, "1");
    Start();
    Wait(4);
    EXPECT_TRUE(PlayerDataMgr::Record().gameComSettingSer->isSaveData);
}

TEST_F(DeveloperTools, TheModelCounterCountsNothingWithoutALoadTestAndRunsNoSwitch) {
    Open();
    Tap("gm_btn");
    // This is a copy of the values, not a reference, so it can be compared after the input is
    // submitted.
    const std::array before = SwitchOnOffElements::Instance().onoff_dict_;
    Tap("ModelCounter/Input");
    Do("type 3");
    Do("key Enter");
    Wait(0.05);
    // The typed 3 is replaced by the count, which is 0 here as no load test is running.
    EXPECT_EQ(Find("ModelCounter/Input")->Get<InputField>()->GetText(), "Model Num: 0");
    EXPECT_EQ(SwitchOnOffElements::Instance().onoff_dict_, before);
}

TEST_F(DeveloperTools, TheLogWindowFollowsTheNewestLineUnlessScrolledBack) {
    Open();
    OpenDebugPanel();
    const auto scroll = Find("ScRect")->Get<ScrollArea>();
    for (int i = 0; i < 60; ++i) LogError(fmt::format("line {}", i));
    Wait(0.1);
    // Without enough lines to scroll, both offsets would be 0 and the next check would prove
    // nothing.
    ASSERT_GT(scroll->MaxOffset(), 0);
    EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
    scroll->ScrollToTop();
    LogError("one more");
    Wait(0.1);
    EXPECT_EQ(scroll->Offset(), 0) << "reading back, the window stays where it is";
}

TEST_F(DeveloperTools, SwitchesThatRaiseOffersCloseThePanelAndUnknownActivitiesAreIgnored) {
    Open();
    Object listener;
    std::vector<std::pair<EventKey, int>> raised;
    for (const EventKey key : {EventKey::AdSpotEvent, EventKey::AdActivityEvent}) {
        // The key is captured by value because the loop variable is gone when the event arrives;
        // the list outlives the calls and is captured by reference. A payload of another type
        // would make the cast throw.
        Events().RegisterEvent(key, &listener, [&raised, key](const Payload& payload) {
            raised.emplace_back(key, std::any_cast<services::AdSpotEventData>(payload).index);
        });
    }
    // 7 and -1 match no activity: the panel closes all the same, but no event is raised.
    Submit(14, "7");
    EXPECT_FALSE(PanelShown());
    Submit(14, "-1");
    EXPECT_THAT(raised, testing::IsEmpty());
    Submit(14, "2");
    Submit(5, "1");
    EXPECT_FALSE(PanelShown());
    using enum EventKey;
    // Switch 14 passes its number on as the index, while a single run of switch 5 raises two
    // spots, 0 and then 1.
    EXPECT_THAT(raised, testing::ElementsAre(std::pair(AdActivityEvent, 2), std::pair(AdSpotEvent, 0),
                                             std::pair(AdSpotEvent, 1)));
}

TEST_F(DeveloperTools, SwitchesReachTheMissionsThePanelsAndTheOtherRestaurant) {
    Open();
    Submit(7, "3");
    EXPECT_EQ(screens::MissionMgr::Instance().tableData->ID, 3);
    Submit(9, "1");
    EXPECT_TRUE(DebugTools::Instance().isShowDebugPanel);
    Tap("Close");

    Submit(1, "1");
    WaitUntil([] { return UIMgr::IsShowing("PublicizePanel"); }, 3);
    UIMgr::HideUI("PublicizePanel");
    Wait(1);
    EXPECT_TRUE(PanelShown()) << "opening a panel leaves the switches open";
    auto& stock = economy::BuildDataMgr::Instance();
    // Each button adds one to the stock of one id and slot. The first two share an id and differ
    // only in the slot, so a mix-up between them would show.
    const struct {
        const char* button;
        int id, slot;
    } kStock[] = {{"TestCode2", 22006, 0}, {"TestCode3", 22006, 1}, {"TestCode4", 12013, 0}};
    for (const auto& each : kStock) {
        const int before = stock.GetStockeNum(each.id, each.slot);
        // These buttons close the panel as they run, so it has to be opened again for each row.
        if (!PanelShown()) Tap("gm_btn");
        Tap(each.button);
        EXPECT_EQ(stock.GetStockeNum(each.id, each.slot), before + 1) << each.button;
        EXPECT_FALSE(PanelShown());
    }
    Tap("gm_btn");
    Tap("TestCode1");
    EXPECT_FALSE(PanelShown());
    WaitUntil([] { return UIMgr::IsShowing("CarnivalPanel"); }, 3);
    UIMgr::HideUI("CarnivalPanel");
    Wait(1);

    Submit(27, "1");
    EXPECT_TRUE(Switches().PraiseGuideTag);
    EXPECT_FALSE(PanelShown());
    WaitUntil([] { return UIMgr::IsShowing("PraiseGuidePanel"); }, 3);

    // An unknown restaurant is tried first, while the player is still in the first, so a wrong
    // move would be seen.
    Submit(36, "7");
    Wait(1);
    EXPECT_EQ(PlayerDataMgr::Record().curChapterID, 1) << "there is no such restaurant";
    Submit(36, "2");
    // The new scene takes time to load, so this waits until the state names it with the main panel
    // at the front of its list.
    WaitUntil([&] { return Do("state").find(R"("scene":"Main2","panels":["MainPanel")") != std::string::npos; }, 30);
    EXPECT_EQ(PlayerDataMgr::Record().curChapterID, 2);
}

TEST_F(DeveloperTools, TheCrashSwitchIsRecordedAndTheGameRunsOn) {
    Open();
    Submit(23, "1");
    Wait(1.5);
    // Exactly one fault is expected, so a crash that repeated itself or was swallowed would both
    // fail here.
    EXPECT_THAT(Faults(), testing::SizeIs(1));
    // The expected fault is removed before the game is asked whether it still answers.
    ClearFaults();
    EXPECT_THAT(Do("state"), HasSubstr("\"ok\":true"));
}

TEST_F(DeveloperTools, TheSwitchesKeysWorkAndTheTimeScaleNeverGoesBelowNothing) {
    Open();
    Do("key W");
    Wait(0.05);
    EXPECT_TRUE(PanelShown());
    Do("key W");
    Wait(0.05);
    EXPECT_FALSE(PanelShown());
    // The keys act on the scale left by the one before: Up goes 1, 2, 3, then T and E set 20 and
    // 0.001. Down from 0.001 would fall below zero and is held at 0, a second Down stays there,
    // and R returns to 1.
    const std::pair<const char*, float> kKeys[] = {{"Up", 2},   {"Up", 3},   {"T", 20}, {"E", 0.001f},
                                                   {"Down", 0}, {"Down", 0}, {"R", 1}};
    for (const auto& [key, scale] : kKeys) {
        Do(fmt::format("key {}", key));
        Wait(0.05);
        EXPECT_FLOAT_EQ(Time::Scale(), scale) << key;
    }
}

TEST_F(DeveloperTools, TheRoleSwitchUnlocksEveryoneAndSetsTheConsolesLevel) {
    Open();
    Wait(0.1);
    LogError("a line for the console");
    Wait(0.1);
    // The line is logged but not shown before the switch, so its appearance below must come from
    // the switch.
    EXPECT_THAT(Do("tree"), testing::Not(HasSubstr("a line for the console")));
    const int couple = config::LoveMap_DataBase::GetPropertyByIndex(0)->id;
    // Checked beforehand, so that the unlock below is known to be the switch's doing.
    EXPECT_FALSE(activities::LoveDataMgr::Instance().IsUnlock(couple));
    Submit(11, "0");
    EXPECT_TRUE(activities::LoveDataMgr::Instance().IsUnlock(couple)) << "the switch unlocks every couple too";
    LogInfo("a plain line");
    LogInfo("the newest line");
    Wait(0.1);
    const std::string shown = Do("tree");
    // This line was logged before the console was shown, so the console must have kept it.
    EXPECT_THAT(shown, HasSubstr("a line for the console"));
    EXPECT_THAT(shown, HasSubstr("a plain line"));
}

}  // namespace
}  // namespace devtools
