/*
 * Checks the couples, the customers, the lottery wheel, the capsule machine, the carnival and the
 * cards that announce newcomers. One fixture works mainly on the data of couples and customers;
 * the other plays in a restaurant whose couples and met guests have been reset. Tests of payments
 * read the wallet first, press, let the rewards land and compare the difference, often with a
 * second press that must change nothing. Tests of cards open panels, ask for cards and follow them
 * from the queue to the screen. The managers are shared instances, so a test sets up the state it
 * relies on.
 */
#include <set>

#include "activities/carnival/carnival_panels.h"
#include "activities/catalogue/cus_map_panels.h"
#include "activities/couples/love_data_mgr.h"
#include "activities/couples/love_panels.h"
#include "activities/couples/new_hand_book_panel.h"
#include "activities/gacha/gacha_award_bubble.h"
#include "activities/gacha/gacha_panel.h"
#include "activities/lottery/lottery_panel.h"
#include "config/app_const.h"
#include "config/tables/activities.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/catalogue/handbook_queries.h"
#include "devtools/m_debug_mgr.h"
#include "drive/head_start.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/groups.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/language/languages.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/records/customers.h"
#include "framework/save/records/profile.h"
#include "framework/save/records/reviews.h"
#include "framework/startup/game_mgr.h"
#include "scene/rewards/animation_range.h"
#include "scene/rewards/offline_anim.h"
#include "screens/main/bars/top_ui_panel.h"
#include "services/offers/ad_event_mgr.h"
#include "services/offers/ad_spot_event_data.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offline/off_line_panel.h"
#include "support/game_test.h"
#include "support/restaurant_test.h"

namespace activities {
namespace {

using config::LoveMap_DataBase;
using economy::Wallet;
namespace CustomerLogic = customers::CustomerLogic;

// Takes the first two numbers of a condition and ignores what follows them, so the condition must
// hold at least two.
std::array<int, 2> Partner(const config::Ints& condition) {
    return {condition[0], condition[1]};
}

/// Seats each waiting couple in the mood it needs, as many times as it takes.
int CollectEveryCouple() {
    // Passes the second partner first, so a full run also shows that the order of the two doesn't
    // matter. The loop ends only because each match takes the front couple off the list; a match
    // that left it there would be tried for ever.
    LoveDataMgr& couples = LoveDataMgr::Instance();
    int collected = 0;
    while (!couples.canUnlockList().empty()) {
        const auto row = LoveDataMgr::RowOf(*couples.canUnlockList().front());
        // Copied out of the list, because the call below removes the couple from it and the flag
        // is read after that.
        const LoveEntry entry = couples.canUnlockList().front();
        couples.ShowLoveTypePanel(Partner(row->triggerConditionId2), row->moodValue, Partner(row->triggerConditionId1),
                                  row->moodValue);
        EXPECT_TRUE(entry->isUnlock);
        ++collected;
    }
    return collected;
}

// Refreshes the customers' unlock data before the couples are set up. The test that changes
// chapters repeats both calls in this order after each move, because the constructor has run only
// for the chapter the test began in.
class Couples : public drive::GameTest {
protected:
    Couples() {
        CustomerLogic::UpdateUnlockAllData();
        LoveDataMgr::Instance().Init();
    }
};

// The list of couples that can be collected holds no more than its limit, so collecting as many as
// the table has rows proves that each gap is filled again from the locked ones. At the end no
// couple may be left locked.
TEST_F(Couples, EveryCoupleOfBothChaptersCanBeCollectedThreeAtATime) {
    for (const int chapter : {1, 2}) {
        GoToChapter(chapter);
        CustomerLogic::UpdateUnlockAllData();
        LoveDataMgr::Instance().Init();
        EXPECT_EQ(LoveDataMgr::Instance().canUnlockList().size(), LoveDataMgr::kCanUnlockLimit);
        EXPECT_EQ(CollectEveryCouple(), LoveMap_DataBase::All().Count()) << chapter;
        EXPECT_TRUE(LoveDataMgr::Instance().lockList().empty());
    }
}

TEST_F(Couples, EveryCustomerOfBothChaptersCanBeEarned) {
    drive::SkipTutorial();
    for (const int chapter : {1, 2}) {
        GoToChapter(chapter);
        economy::FillRestaurant();
        // Roses and good reviews far beyond need, so that neither count can be what keeps a
        // customer locked.
        Record().playerInfo->roseCount = 1'000'000;
        Record().GetCommentDataSer().goodCommentCount = 1'000'000;
        CustomerLogic::UpdateUnlockData();
        for (const auto& cm : CustomerLogic::customerModels()) {
            EXPECT_TRUE(CustomerLogic::CNIsUnlock(*cm)) << chapter << ": " << cm->id << " " << cm->index;
        }
        // The list of new customers must be as long as the list of all customers, so none was
        // unlocked without being listed.
        EXPECT_EQ(CustomerLogic::unlockNewCNs().size(), CustomerLogic::customerModels().size());
    }
}

// The result of the call doesn't tell whether the couple matched: it is false for a mood one point
// short and also for a match whose card shows at once. The couple's own flag tells the two apart.
TEST_F(Couples, BothMustBeInTheMoodInEitherOrderAndACoupleIsCollectedOnce) {
    LoveDataMgr& couples = LoveDataMgr::Instance();
    const LoveEntry first = couples.canUnlockList().front();
    const auto row = LoveDataMgr::RowOf(*first);
    const auto one = Partner(row->triggerConditionId1), other = Partner(row->triggerConditionId2);
    const float before = economy::LoveMapAttribute::Instance().GetStallIncreaseRate(row->stallId);

    // One partner is a single point below the mood needed and the other exactly on it. The next
    // call has both exactly on it and succeeds, so the limit itself is enough.
    EXPECT_FALSE(couples.ShowLoveTypePanel(one, row->moodValue - 1, other, row->moodValue));
    EXPECT_FALSE(first->isUnlock);
    EXPECT_FALSE(couples.ShowLoveTypePanel(other, row->moodValue, one, row->moodValue)) << "its card shows at once";
    EXPECT_TRUE(first->isUnlock && first->isNew);
    EXPECT_TRUE(UIMgr::IsShowing<NewHandBookPanel>());
    EXPECT_TRUE(couples.IsNew());
    EXPECT_EQ(couples.canUnlockList().size(), LoveDataMgr::kCanUnlockLimit) << "the next one waits in its place";
    EXPECT_FALSE(couples.ShowLoveTypePanel(one, 100, other, 100)) << "collected couples go by chance";
    // The rate was read before the match, so the rise comes from collecting this couple, whose row
    // names the stall.
    EXPECT_GT(economy::LoveMapAttribute::Instance().GetStallIncreaseRate(row->stallId), before);
    EXPECT_TRUE(couples.IsUnlock(first->id));
    // An id that nothing here has collected, 9999, is answered with true as well.
    EXPECT_TRUE(couples.IsUnlock(9999));
}

// Three visits by the same customer and variant leave one entry, {6, 2}. The full list is asserted
// first, since the test is about customers who find no place in it.
TEST_F(Couples, CustomersWhoComeWhileTheListIsFullAreRememberedOnceByVariant) {
    LoveDataMgr& couples = LoveDataMgr::Instance();
    ASSERT_EQ(couples.canUnlockList().size(), LoveDataMgr::kCanUnlockLimit);
    for (int visit = 0; visit < 3; ++visit) EXPECT_FALSE(couples.UnlockNewLoveHandBook(6, 2));
    EXPECT_EQ(couples.waitingCustomers(), (std::vector<std::array<int, 2>>{{6, 2}}));
}

TEST_F(Couples, TheQueriesPickAndWordTheTraits) {
    using CustomerLogic::ShowProbabilityText;
    // Each chance stands with the group and number of its text. The values sit close to where the
    // wording changes: 10 still has text 23 while 10.5 has 22, and 99.9 has text 20 while 100 has
    // one of its own, 24. A chance of 0 has no text.
    const std::pair<float, std::pair<int, int>> words[] = {
        {10, {1, 23}}, {10.5f, {1, 22}}, {60, {1, 21}}, {99.9f, {1, 20}}, {100, {1, 24}}};
    EXPECT_FALSE(ShowProbabilityText(0));
    for (const auto& [chance, text] : words) {
        EXPECT_EQ(ShowProbabilityText(chance), LanguageMgr::GetTranstion(text.first, text.second)) << chance;
    }
    const std::vector<int> tie{5, 5, 3}, low{5, 3, 3};
    // Each result is a value with its index. In {5, 5, 3} the first 5 wins and the second follows
    // it. In {5, 3, 3} the second place goes to the later 3, at index 2, so ties for the second
    // place are settled the other way round.
    EXPECT_EQ(CustomerLogic::GetMaxTwoProperties(tie), std::pair(std::array{5, 0}, std::array{5, 1}));
    EXPECT_EQ(CustomerLogic::GetMaxTwoProperties(low), std::pair(std::array{5, 0}, std::array{3, 2}));
    const std::vector<float> factors{1.0f, 0.5f, 1.5f};
    // The first half of the result holds the smallest factor and its index, both as floats: 0.5 at
    // index 1.
    EXPECT_EQ(CustomerLogic::GetMaxAndMinProperty(factors).first, (std::array{0.5f, 1.0f}));
    EXPECT_TRUE(CustomerLogic::GetAllCusData(7).empty());
    EXPECT_EQ(CusMapEle::SectionHeight(1, 7), 869);
    EXPECT_EQ(CusMapEle::SectionHeight(-1, 5), 608);
}

// Calls the wheel's and the carnival's calculations directly, without opening a panel, at the
// edges of their ranges.
TEST_F(Couples, TheWheelDrawsByWeightAndTheCarnivalScalesItsAward) {
    // A roll of 0 falls in the first slot and one of 100 in the last. A roll of 101 is beyond the
    // weights and gives -1 instead of a slot.
    EXPECT_EQ(LotteryPanel::SlotFor(0), 1);
    EXPECT_EQ(LotteryPanel::SlotFor(31), 2);
    EXPECT_EQ(LotteryPanel::SlotFor(100), 6);
    EXPECT_EQ(LotteryPanel::SlotFor(101), -1);
    // Two full turns back, less 60 degrees for each index: index 5 ends at -720 + 5 * 60 = -420.
    // Slots count from 1 and these indexes from 0, so that is slot 6.
    EXPECT_EQ(LotteryTurnTable::EndAngle(0), -720);
    EXPECT_EQ(LotteryTurnTable::EndAngle(5), -420);

    const auto& mul = config::Carnival_DataBase::All()[0].NormalMul;
    // With 200 as the upper and 100 as the lower end, 100 gives the first multiplier and 150 the
    // mean of both. A count of 250 lies past the upper end and gets the second multiplier, not
    // more.
    EXPECT_EQ(CarnivalPanel::GetCarnivalNormalMul(200, 100, 100), mul[0]);
    EXPECT_EQ(CarnivalPanel::GetCarnivalNormalMul(200, 100, 250), mul[1]);
    EXPECT_FLOAT_EQ(CarnivalPanel::GetCarnivalNormalMul(200, 100, 150), (mul[0] + mul[1]) / 2);
    // The range is 60 wide in each case. With 0 as the second argument it ends at 150, but for 100
    // it starts there instead of reaching down to 40. With 1 it starts at 150.
    EXPECT_EQ(CarnivalPanel::RangeOf(150, 0, 60), std::pair(90, 150));
    EXPECT_EQ(CarnivalPanel::RangeOf(100, 0, 60), std::pair(100, 160));
    EXPECT_EQ(CarnivalPanel::RangeOf(150, 1, 60), std::pair(150, 210));
    EXPECT_EQ(CarnivalSettingPanel::LookFor(5, 0).banner, 0);
    EXPECT_EQ(CarnivalSettingPanel::LookFor(5, 5).right, -18);
    EXPECT_EQ(CarnivalSettingPanel::LookFor(9, 5).banner, 2);

    // Dividing by the factor cancels the one inside the call, so the amounts to round are 0.4, 2.5
    // and 3.5 whatever the table says. The smallest award is 1, and halves go to the even
    // neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const float factor = config::AppConst().FreeADAfterFactor;
    EXPECT_EQ(GachaPanel::ScaledAmount(0.4f / factor), 1);
    EXPECT_EQ(GachaPanel::ScaledAmount(2.5f / factor), 2);
    EXPECT_EQ(GachaPanel::ScaledAmount(3.5f / factor), 4);
}

// Clears what the shared managers hold of couples and met guests, so that a card shows only for
// what the test itself brings about. The flags are cleared before the lists are emptied and built
// again. Tests that collect couples refresh the unlock data and call Init once more.
class Activities : public drive::RestaurantTest {
protected:
    Activities() {
        for (const LoveEntry& entry : LoveDataMgr::Instance().DataList()) {
            entry->isUnlock = entry->isNew = entry->isCanUnlock = false;
        }
        LoveDataMgr::Instance().Clear();
        LoveDataMgr::Instance().Init();
        CustomerLogic::customerSerData().csIds.clear();
    }

    /// Presses twice, the second time during the closing animation, and waits for the rewards to land.
    static void PressTwice(std::string_view button) {
        // Both presses go to the button itself with no wait between them, so the second arrives
        // before the panel has gone. A payment that isn't guarded would be made twice.
        Find(button)->Get<Button>()->Submit();
        Find(button)->Get<Button>()->Submit();
    }
};

// Follows one spin from the press to the wallet: the slot that was rolled, the angle at which the
// wheel stops and the diamonds paid must all agree.
TEST_F(Activities, TheWheelStopsOnTheSlotItPaysOnce) {
    Do("show LotteryPanel");
    const BigInteger diamonds = Wallet().GetItemNum(4);
    Tap("Lottery_Btn");
    // Pressed again while the wheel turns. The single payment and the single counted ad at the end
    // show that this press did nothing.
    Find("Lottery_Btn")->Get<Button>()->Submit();
    // The handle is kept because the panel's slot is read after it has closed.
    const auto panel = UIMgr::GetUI<LotteryPanel>();
    EXPECT_TRUE(panel->IsSpinning());
    WaitUntil([] { return !UIMgr::IsShowing<LotteryPanel>(); });
    EXPECT_EQ(panel->RolledSlot(), 6) << "a first spin";
    // Adding 720 keeps the remainder positive: the end angle for index 5 is -420, which becomes
    // 300, or 5 * 60.
    const float angle = std::fmod(Find("turnTable")->LocalEuler().z + 720, 360.f);
    EXPECT_NEAR(angle, 5 * 60, 1);
    Wait(2);
    // Row 5 of the table, counted from 0, is slot 6.
    EXPECT_EQ(Wallet().GetItemNum(4) - diamonds, config::Lottery_DataBase::All()[5].rewardNum);
    EXPECT_EQ(services::AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kWheel), 1);
}

// Goes through all six slots and compares three things that could drift apart: the slot rolled,
// the label that ends up on top and the reward paid.
TEST_F(Activities, EverySlotIsUnderThePointerWhenTheWheelPaysIt) {
    services::AdSpotMgr::Instance().AddWatchAd(services::Placement::kWheel);  // past the first spin's fixed slot
    for (int slot = 1; slot <= 6; ++slot) {
        // Makes the next spin end on this slot instead of a random one.
        devtools::Switches().LotteryAwardTag = slot;
        Do("show LotteryPanel");
        const BigInteger diamonds = Wallet().GetItemNum(4);
        Tap("Lottery_Btn");
        const auto panel = UIMgr::GetUI<LotteryPanel>();
        WaitUntil([] { return !UIMgr::IsShowing<LotteryPanel>(); });
        EXPECT_EQ(panel->RolledSlot(), slot);
        // The pointer is at the top of the wheel, so the label with the greatest height is the one
        // it points to. The start value lies far below the screen, so the first label replaces it.
        int top = 0;
        float highest = -1e9f;
        for (int k = 1; k <= 6; ++k) {
            const float y = Find("slot" + std::to_string(k))->Position().y;
            if (y > highest) highest = y, top = k;
        }
        EXPECT_EQ(top, slot) << "the label under the pointer";
        for (int k = 1; k <= 6; ++k) {
            // The labels turn with the wheel, so their content has to be turned back. An up vector
            // whose y is about 1 stands upright.
            EXPECT_NEAR(Find("slot" + std::to_string(k))->Children().front()->Up().y, 1, 1e-3) << "upright " << k;
        }
        Wait(2);
        const auto& row = config::Lottery_DataBase::All()[slot - 1];
        // Only rewards of type 2 are diamonds. For the others the number of diamonds must not
        // change.
        EXPECT_EQ(Wallet().GetItemNum(4) - diamonds, row.rewardType == 2 ? row.rewardNum : 0) << slot;
    }
    // Leaves the switch naming none of the slots 1 to 6, so that it doesn't fix the result of a
    // later spin.
    devtools::Switches().LotteryAwardTag = -1;
}

// Plays both offers from the buttons on the main screen, unlike the tests that open the panels by
// command. This also covers the offers' order and the removal of the wheel's button once it has
// been used.
TEST_F(Activities, TheOffersWheelAndCarnivalArePlayedByTapsAndPayOnce) {
    // Nothing to announce while the offer comes.
    LoveDataMgr::Instance().UnlockAllHandBook();
    for (const auto& guest : config::CustomerSpecial_DataBase::All()) CustomerLogic::AddCsId(guest.ID);
    // The offer appears in its own time, so the limit is generous. The wait ends as soon as the
    // button shows.
    WaitUntil([] { return IsShowing("activities/wheel"); }, 900);
    const BigInteger diamonds = Wallet().GetItemNum(4);
    Tap("activities/wheel");
    Tap("Lottery_Btn");
    WaitUntil([] { return !UIMgr::IsShowing<LotteryPanel>(); });
    Wait(2);
    EXPECT_EQ(Wallet().GetItemNum(4) - diamonds, config::Lottery_DataBase::All()[5].rewardNum);
    EXPECT_FALSE(IsShowing("activities/wheel"));

    // The carnival's offer follows the wheel's.
    WaitUntil([] { return IsShowing("activities/carnival"); }, 300);
    Tap("activities/carnival");
    Tap("vipBtn");
    // Joining the carnival doesn't bring the result at once; the panel opens by itself when the
    // carnival is over.
    WaitUntil([] { return UIMgr::IsShowing<CarnivalSettingPanel>(); }, 300);
    const auto result = UIMgr::GetUI<CarnivalSettingPanel>();
    const BigInteger coins = Wallet().GetItemNum(1);
    // Read while the panel is open, as the plain award before the multiplier.
    const std::int64_t award = result->Award();
    EXPECT_GT(award, 0);
    Tap("getAwar_btn");
    WaitUntil([] { return !UIMgr::IsShowing<CarnivalSettingPanel>(); });
    const BigInteger paid = Wallet().GetItemNum(1) - coins;
    // The restaurant may earn coins during the wait, so the sum is held between two bounds. With
    // an award of 100 and a multiplier of 2, for example, 200 to 299 passes, while a payment with
    // one more award in it fails.
    EXPECT_GE(paid, award * config::Carnival_DataBase::All()[0].SettingMul);
    EXPECT_LT(paid, award * config::Carnival_DataBase::All()[0].SettingMul + award);
}

// The wheel's name runs to the button's edge, where its badge sits.
TEST_F(Activities, AnOffersNameLeavesItsBadgeAndPictureReadable) {
    LoveDataMgr::Instance().UnlockAllHandBook();
    for (const auto& guest : config::CustomerSpecial_DataBase::All()) CustomerLogic::AddCsId(guest.ID);
    WaitUntil([] { return IsShowing("activities/wheel"); }, 900);
    Wait(1);
    const Handle<Node> wheel = Find("activities/wheel");
    const Handle<Node> badge = wheel->FindDeep("badge");
    // A badge that is missing or hidden would overlap nothing, and the checks below would pass
    // without having tested anything.
    ASSERT_TRUE(badge && badge->IsActiveInTree());
    const Rect name = ScreenRectOf(wheel->FindDeep("nameTxt"));
    const Rect dot = ScreenRectOf(badge);
    EXPECT_FALSE(name.Overlaps(dot));
    // Nor does the name cover the offer's picture.
    const Handle<Node> face = wheel->FindDeep("face");
    for (const Handle<Node>& picture : face->Children()) EXPECT_FALSE(name.Overlaps(ScreenRectOf(picture)));
    // A name that gave way to the badge by moving left must still begin on the screen.
    EXPECT_GE(name.min.x, 0);
}

// Every capsule pays, whichever is picked, so the totals over all awards are the sums expected.
TEST_F(Activities, TheCapsulesPayWhatTheyShowOnce) {
    Do("show GachaPanel");
    const BigInteger coins = Wallet().GetItemNum(1), diamonds = Wallet().GetItemNum(4);
    Tap("SelectBtns_obj");
    const auto panel = UIMgr::GetUI<GachaPanel>();
    // Adds up the awards while the panel is open, coins and diamonds apart. These are compared
    // with the wallet once the panel has closed.
    const auto [coinPrize, diamondPrize] = GachaPanel::Totals(panel->Awards());
    // Another pick, right after the first. It must neither start a second draw nor add to the
    // payment.
    Find("SelectBtns_obj")->Child(0)->Get<Button>()->Submit();
    WaitUntil([] { return IsShowing("AllGet_btn"); });
    PressTwice("AllGet_btn");
    WaitUntil([] { return !UIMgr::IsShowing<GachaPanel>(); });
    Wait(2);
    EXPECT_EQ(Wallet().GetItemNum(1) - coins, coinPrize);
    EXPECT_EQ(Wallet().GetItemNum(4) - diamonds, diamondPrize);
}

// Players took a prompt to pick one capsule for a choice, though every capsule opens and pays; and read the
// carnival's double as "RewardX2".
TEST_F(Activities, TheCapsulesSayTheyAllPayAndTheCarnivalsDoubleReadsAsWordsInEveryLanguage) {
    // The word for "all" that each language's prompt must contain. The lookup with at() throws for
    // a tag that isn't here, so a language added to the game needs an entry too.
    const std::map<std::string_view, const char*> kAll = {
        {"zh-Hans", "全部"}, {"en", "all"},  {"zh-Hant", "全部"}, {"th", "ทุก"},    {"id", "semua"},
        {"fr", "toutes"},    {"ja", "全部"}, {"ko", "모두"},      {"es", "todas"}, {"pt", "todas"},
        {"de", "alle"},      {"hi", "सभी"},  {"ms", "semua"}};
    const int multiplier = config::Carnival_DataBase::All()[0].SettingMul;
    const auto words = [](std::string_view path) { return Find(path)->Get<Text>()->GetText(); };
    for (int row = 0; row < std::ssize(framework::kLanguages); ++row) {
        const std::string_view tag = framework::kLanguages[row].tag;
        // The command takes the row's number in the list of languages, not its tag.
        Do(fmt::format("language {}", row));
        Do("show GachaPanel");
        EXPECT_THAT(words("pickTip"), testing::HasSubstr(kAll.at(tag))) << tag;
        Do("hide GachaPanel");

        Do("show CarnivalSettingPanel");
        // The same text heads the award alone, where a blank at its end is not seen.
        const std::string label = words("jl_text");
        // Cuts the blanks at the end. For a label of blanks only, the search gives npos, and npos
        // + 1 wraps to 0, so the result is empty and the next check catches it.
        const std::string shown = label.substr(0, label.find_last_not_of(' ') + 1);
        ASSERT_FALSE(shown.empty() || shown.front() == ' ') << tag;
        // Japanese and both forms of Chinese put no blank between the label and the multiplier.
        // With a multiplier of 2, English reads "Reward X2", while these have the X directly after
        // the label.
        const bool spacesWords = tag != "ja" && !tag.starts_with("zh");
        EXPECT_EQ(words("award_text"), fmt::format("{}{}X{}", shown, spacesWords ? " " : "", multiplier)) << tag;
        Do("hide CarnivalSettingPanel");
    }
}

// Takes the machine through a whole round: ready, opened and closed without a pick, drawn from,
// counting down and ready again.
TEST_F(Activities, TheMachineIsReadyAtOnceAndCountsDownAfterADraw) {
    // The building is raised first, and the event then makes the bubble look at its state. The
    // bubble gets a second to appear.
    economy::BuildMgr::UpgradeBuilding(config::APPConst::hxtId, 1);
    Events().TriggerEvent(EventKey::GachaBubble, false);
    Wait(1);
    const auto bubble = GachaAwardBubble::Shown();
    ASSERT_TRUE(bubble && bubble->isCanGet);
    Tap("GachaAwardBubble/body/click");
    WaitUntil([] { return UIMgr::IsShowing<GachaPanel>(); });
    EXPECT_FALSE(IsShowing("GachaAwardBubble/body/anim")) << "the ready icon hides while the panel is open";
    Tap("Close_btn");
    WaitUntil([] { return !UIMgr::IsShowing<GachaPanel>(); });
    EXPECT_TRUE(bubble->isCanGet) << "closing without a pick keeps the draw";

    Tap("GachaAwardBubble/body/click");
    WaitUntil([] { return IsShowing("SelectBtns_obj"); });
    // The tip is read by its opacity because it fades out in place. If it were taken out of the
    // layout, the dialog could shrink and its buttons move.
    const auto tipAlpha = [] { return Find("pickTip")->GetOrAdd<OpacityGroup>()->alpha; };
    EXPECT_EQ(tipAlpha(), 1);
    Wait(1);
    // The places on the screen of the window, its close button and the capsules' buttons. They are
    // taken once before the pick and once after all capsules have opened, each time after a
    // second's rest so that no animation is caught halfway.
    const auto places = [] {
        return std::vector{ScreenRectOf(Find("GachaPanel/window")), ScreenRectOf(Find("GachaPanel/window/Close_btn")),
                           ScreenRectOf(Find("SelectBtns_obj"))};
    };
    const auto before = places();
    Tap("SelectBtns_obj");
    EXPECT_EQ(tipAlpha(), 0) << "nothing is left to pick";
    WaitUntil([] { return IsShowing("AllGet_btn"); });
    Wait(1);
    EXPECT_EQ(places(), before) << "the dialog kept its size and its buttons stayed under the finger";
    Tap("AllGet_btn");
    WaitUntil([] { return !UIMgr::IsShowing<GachaPanel>(); });
    EXPECT_FALSE(bubble->isCanGet);
    // Right after the panel has closed the whole countdown lies ahead.
    EXPECT_EQ(framework::PlayerDataMgr::Record().nextGetAwardTime - framework::GameMgr::CurrentDateTime(),
              config::AppConst().GachaCountdown);

    // As on the next start, once the countdown is over.
    WallClock::Skip(config::AppConst().GachaCountdown);
    // The event is raised by hand again, and the bubble is then looked up afresh instead of
    // through the earlier handle.
    Events().TriggerEvent(EventKey::GachaBubble, false);
    Wait(1);
    ASSERT_TRUE(GachaAwardBubble::Shown()->isCanGet);
    Tap("GachaAwardBubble/body/click");
    WaitUntil([] { return IsShowing("SelectBtns_obj"); });
    EXPECT_TRUE(IsShowing("pickTip")) << "the next draw asks again";
}

// Opens the panel three times: twice to see that the number of good reviews required isn't drawn
// anew, and once after joining.
TEST_F(Activities, TheCarnivalKeepsItsRequirementAndIsJoinedOnce) {
    // A reference to the saved data, so the checks below see what the panel writes, and the change
    // near the end reaches the panel.
    auto& carnival = services::AdEventMgr::Instance().GetCarnivalSerData();
    Do("show CarnivalPanel");
    const auto panel = UIMgr::GetUI<CarnivalPanel>();
    const int required = carnival.requireGreatNum;
    EXPECT_GE(required, 0);
    // Whether the restaurant has enough good reviews depends on its state, so the test works out
    // the answer itself and only asks that the button agrees.
    const bool canJoin = economy::Facilities().GetTotalGoodCommentNum() >= panel->Min();
    EXPECT_EQ(Find("canjiaBtn")->Get<Button>()->IsInteractable(), canJoin);
    Tap("close_btn");
    WaitUntil([] { return !UIMgr::IsShowing<CarnivalPanel>(); });
    Do("show CarnivalPanel");
    EXPECT_EQ(carnival.requireGreatNum, required);

    Tap("vipBtn");
    // The second press comes while the panel closes. The ad count of 1 below shows that it didn't
    // join again.
    Find("vipBtn")->Get<Button>()->Submit();
    WaitUntil([] { return !UIMgr::IsShowing<CarnivalPanel>(); });
    EXPECT_TRUE(carnival.isJoin);
    EXPECT_EQ(carnival.awardRatio, config::Carnival_DataBase::All()[0].VipMul);
    EXPECT_EQ(services::AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kCarnival), 1);

    Do("show CarnivalPanel");
    EXPECT_TRUE(IsShowing("joinObj"));
    // Ends the membership under the open panel, which has to notice this and close by itself.
    carnival.isJoin = false;
    WaitUntil([] { return !UIMgr::IsShowing<CarnivalPanel>(); });
}

// Two purchases that must not go through twice: the carnival's award, taken with its multiplier
// and then closed with two more presses, and a couple's activation, pressed twice.
TEST_F(Activities, TheCarnivalSettlesOnceAndACoupleActivatesOnce) {
    auto& carnival = services::AdEventMgr::Instance().GetCarnivalSerData();
    // The same 2 is the last argument of the expected award below, so the panel and the
    // calculation start from one ratio.
    carnival.awardRatio = 2;
    Do("show CarnivalSettingPanel");
    const BigInteger coins = Wallet().GetItemNum(1);
    Tap("getAwar_btn");
    // Closing without an answer pays the plain award, as another test shows. Here the multiplied
    // one has been taken already, so these presses must add nothing to it.
    PressTwice("mCloseBtn");
    WaitUntil([] { return !UIMgr::IsShowing<CarnivalSettingPanel>(); });
    Wait(2);
    const auto rules = config::Carnival_DataBase::All()[0];
    // An exact sum, so a plain award paid on top of the multiplied one would fail here.
    EXPECT_EQ(Wallet().GetItemNum(1) - coins,
              rules.SettingMul *
                  CarnivalSettingPanel::AwardFor(rules.AwardParam, economy::BuildMgr::GetEffPerMinGetCoin(), 2));

    CustomerLogic::UpdateUnlockAllData();
    LoveDataMgr::Instance().UnlockAllHandBook();
    const LoveEntry entry = LoveDataMgr::Instance().DataList().at(0);
    // Enough diamonds to pay the price. They are given before the balance is read, so that the
    // difference is the price alone.
    Do("give 4 1000");
    const BigInteger before = Wallet().GetItemNum(4);
    UIMgr::ShowPanel<LoveDetailPanel>(LoveDetailPanelData{.model = entry});
    Tap("active_btn");
    // Without a guard this press would charge the price a second time.
    Find("active_btn")->Get<Button>()->Submit();
    EXPECT_TRUE(entry->isActive);
    EXPECT_EQ(before - Wallet().GetItemNum(4), LoveDataMgr::RowOf(*entry)->price);
}

// Leaves a spin, a draw and a carnival result unfinished in turn. Whatever was already won has to
// reach the wallet, and the panels must be usable when they open again.
TEST_F(Activities, AChapterChangeMidSpinOrMidDrawStillPaysOnceAndLeavesNothingOpen) {
    Do("show LotteryPanel");
    const BigInteger diamonds = Wallet().GetItemNum(4);
    Tap("Lottery_Btn");
    Wait(1);
    // To the other chapter and back, before the wheel has stopped. The fixed first slot is still
    // paid, and the balance is compared in the chapter where it was read.
    Travel(2);
    Travel(1);
    EXPECT_EQ(Wallet().GetItemNum(4) - diamonds, config::Lottery_DataBase::All()[5].rewardNum);
    Do("show LotteryPanel");
    // The panel opened afresh must not still believe that it is spinning, which would hide the
    // spin button or lock the close button.
    EXPECT_TRUE(IsShowing("Lottery_Btn"));
    EXPECT_TRUE(Find("close_btn")->Get<Button>()->IsInteractable());

    Do("show GachaPanel");
    const BigInteger coins = Wallet().GetItemNum(1), gems = Wallet().GetItemNum(4);
    Tap("SelectBtns_obj");
    // The tap on the whole group lands on the capsule in the middle, whose award has index 1.
    const auto picked = UIMgr::GetUI<GachaPanel>()->Awards().at(1);
    Wait(0.5);
    // Starts the game again in the middle of the draw, so the award can only come from what was
    // saved.
    Start();
    const BigInteger paid = picked.type == 1 ? Wallet().GetItemNum(1) - coins : Wallet().GetItemNum(4) - gems;
    EXPECT_GE(paid, picked.num) << "the picked capsule, saved as the game quit";
    // The countdown must have been saved along with the award, or the machine could be used again
    // at once.
    EXPECT_GT(framework::PlayerDataMgr::Record().nextGetAwardTime, framework::GameMgr::CurrentDateTime());

    services::AdEventMgr::Instance().GetCarnivalSerData().awardRatio = 2;
    Do("show CarnivalSettingPanel");
    const BigInteger before = Wallet().GetItemNum(1);
    const std::int64_t award = UIMgr::GetUI<CarnivalSettingPanel>()->Award();
    ASSERT_GT(award, 0);
    Travel(2);
    Travel(1);
    // Coins earned meanwhile are allowed for: an award of 100 passes with 100 to 199. Twice the
    // award would mean that it was multiplied or paid twice.
    EXPECT_GE(Wallet().GetItemNum(1) - before, award) << "an unanswered result pays the plain award";
    EXPECT_LT(Wallet().GetItemNum(1) - before, 2 * award);
}

// Collects five couples in turn and records their names, so that each card on the screen can be
// told from the others. True means that the card has to wait, false that it shows at once. The
// number of open panels goes from two to one to none.
TEST_F(Activities, ANewCouplesCardWaitsWhileTwoPanelsShowAndCardsComeOneAtATime) {
    CustomerLogic::UpdateUnlockAllData();
    LoveDataMgr& couples = LoveDataMgr::Instance();
    couples.Init();
    std::vector<std::string> names;
    // Reads the front couple before the match, since the match takes it off the list. The names
    // therefore stand in the order of collection.
    const auto collect = [&] {
        const auto row = LoveDataMgr::RowOf(*couples.canUnlockList().front());
        names.push_back(LanguageMgr::GetTranstion(row->typeName));
        return couples.ShowLoveTypePanel(Partner(row->triggerConditionId1), row->moodValue,
                                         Partner(row->triggerConditionId2), row->moodValue);
    };
    const auto shownName = [] { return Find("typeName_text")->Get<Text>()->GetText(); };
    const auto cardShows = [] { return UIMgr::IsShowing<NewHandBookPanel>(); };

    // Two panels are open, which is one too many for a card to come on top.
    Do("show CusMapPanel");
    Do("show SettingPanel");
    EXPECT_TRUE(collect()) << "a card that waits answers that the couple is collected";
    EXPECT_EQ(couples.QueuedPopUps(), 1);
    EXPECT_FALSE(cardShows());
    Do("hide SettingPanel");
    WaitUntil(cardShows);
    EXPECT_EQ(couples.QueuedPopUps(), 0);
    EXPECT_EQ(shownName(), names[0]);

    // Now the card of the first couple is what the second has to wait for.
    EXPECT_TRUE(collect()) << "a card already showing isn't replaced";
    EXPECT_EQ(couples.QueuedPopUps(), 1);
    EXPECT_EQ(shownName(), names[0]);
    Tap("red_btn");
    // Both conditions are needed: the queue must have handed over its last card, and that card
    // must be on the screen.
    WaitUntil([&] { return couples.QueuedPopUps() == 0 && cardShows(); });
    EXPECT_EQ(shownName(), names[1]);
    Tap("red_btn");
    WaitUntil([&] { return !cardShows(); });

    EXPECT_FALSE(collect()) << "over one panel the card shows at once, and the match is left to chance";
    EXPECT_TRUE(cardShows());
    EXPECT_EQ(shownName(), names[2]);

    Tap("red_btn");
    WaitUntil([&] { return !cardShows(); });
    // With no panel left the fourth card shows at once, and the fifth waits behind it.
    Do("hide CusMapPanel");
    EXPECT_FALSE(collect());
    EXPECT_TRUE(collect()) << "a card that shows alone waits for the one in it";
    EXPECT_EQ(shownName(), names[3]);
    Tap("red_btn");
    WaitUntil([&] { return couples.QueuedPopUps() == 0 && cardShows(); });
    EXPECT_EQ(shownName(), names[4]);
}

// After `fill` the cards queue up: the next one, which waited for the screen to clear, waits for the player to leave
// it alone for a few seconds too, since a player who only looks for a second is about to tap something.
TEST_F(Activities, TheNextCardWaitsForTheBusyPlayerToPause) {
    // Finds the length of the pause from both sides. No touch in the loop leaves more than two
    // seconds of quiet; after the last one the card must still be away at 2.5 seconds and be there
    // by about 3.5.
    CustomerLogic::UpdateUnlockAllData();
    LoveDataMgr& couples = LoveDataMgr::Instance();
    couples.Init();
    const auto collect = [&] {
        const auto row = LoveDataMgr::RowOf(*couples.canUnlockList().front());
        couples.ShowLoveTypePanel(Partner(row->triggerConditionId1), row->moodValue, Partner(row->triggerConditionId2),
                                  row->moodValue);
    };
    const auto cardShows = [] { return UIMgr::IsShowing<NewHandBookPanel>(); };
    Do("skip-tutorial");
    // The first card shows at once and the second joins the queue, to come only after the first
    // has closed.
    collect();
    collect();
    ASSERT_TRUE(cardShows());
    ASSERT_EQ(couples.QueuedPopUps(), 1);
    Tap("red_btn");
    // A stroke runs 120 pixels through the middle of the screen, far enough to count as a drag and
    // not as a tap.
    const Vec2 middle = Vec2(Screen::Size()) / 2.f, way(0, 60);
    const auto stroke = [&] { Player().Drag(middle - way, middle + way); };
    // A turn of the wheel is a player at work too, scrolling or zooming.
    struct Touch {
        bool isWheel;
        double gap;
    };
    // Strokes and turns of the wheel alternate at the end. If a turn didn't start the pause anew,
    // 2 + 2 = 4 seconds would have passed since the stroke before it, and the card would open.
    for (const auto [isWheel, gap] :
         {Touch{false, 0.2}, {false, 0.2}, {false, 0.2}, {false, 2.0}, {true, 2.0}, {false, 2.0}, {true, 2.0}}) {
        if (isWheel) {
            Input::PostWheel(1, middle);
        } else {
            stroke();
        }
        Wait(gap);
        ASSERT_FALSE(cardShows()) << "the next card opened " << gap << " s after " << (isWheel ? "a turn" : "a stroke");
    }
    stroke();
    Wait(2.5);
    EXPECT_FALSE(cardShows());
    // At most one more second, so a pause that is much too long fails as well.
    WaitUntil(cardShows, 1);
    EXPECT_EQ(couples.QueuedPopUps(), 0);
}

// Coins flying from a collect are drawn over every panel, so a card that waited comes once they have landed.
TEST_F(Activities, AWaitingCardComesOnceTheCoinsOfACollectHaveLanded) {
    // Puts three obstacles in the card's way, one after the other: the panel for the time away,
    // the pause after a touch and the coins in flight. The first two are out of the way when the
    // coins fly, so only these can hold the card.
    const int guest = config::CustomerSpecial_DataBase::All().front().ID;
    const auto cardShows = [] { return UIMgr::IsShowing<NewHandBookPanel>(); };
    Do("away 600");
    WaitUntil([] { return IsShowing("obtain_Btn"); });
    CustomerLogic::ShowCusMapInfoPanle(guest, {}, {});
    // Longer than the pause, so that afterwards only the open panel keeps the card waiting.
    Wait(3.5);
    ASSERT_FALSE(cardShows());
    // A button's own click, with no finger: the player has long been idle.
    Find("obtain_Btn")->Get<Button>()->Submit();
    // The overlay may not exist yet, so the handle is checked before it is asked.
    const auto coins = [] {
        const auto overlay = UIMgr::GetUI<scene::OfflineAnim>();
        return overlay && overlay->IsPlaying();
    };
    WaitUntil(coins, 2);
    int frames = 0;
    // Looks at each frame, as a card that opened early for just a moment would be missed by a
    // single check at the end. 600 frames of a sixtieth are ten seconds, after which the loop
    // gives up.
    for (; coins() && frames < 600; ++frames) {
        ASSERT_FALSE(cardShows()) << "the card opened under the flying coins";
        Wait(1 / 60.);
    }
    EXPECT_FALSE(UIMgr::IsShowing<services::OffLinePanel>());
    EXPECT_GT(frames, 30) << "the coins fly on for a while after the panel has closed";
    // Half a second is less than the pause. The card must come because the coins have landed, not
    // because a new pause has run out.
    WaitUntil(cardShows, 0.5);
}

// Diamonds thrown from a box fly as icons, not bursts, and hold the card back as well.
TEST_F(Activities, AWaitingCardComesOnceTheDiamondsOfABoxHaveLanded) {
    // Starts the flight directly through the animation classes instead of opening a box. The
    // settings panel holds the card until the diamonds are in the air.
    const int guest = config::CustomerSpecial_DataBase::All().front().ID;
    const auto cardShows = [] { return UIMgr::IsShowing<NewHandBookPanel>(); };
    const auto inFlight = [] {
        const auto overlay = UIMgr::GetUI<scene::OfflineAnim>();
        return overlay && overlay->IsPlaying();
    };
    Do("show SettingPanel");
    CustomerLogic::ShowCusMapInfoPanle(guest, {}, {});
    Wait(3.5);
    // Stands in for the flight of a single icon: it sends the icon turning to the counter. The
    // range calls it for the icons it throws.
    const auto fly = [](Handle<Node> icon, Handle<Node> counter) {
        framework::AnimTool::Instance().DiamondRotateAnim(icon, counter, 0);
    };
    const auto counter = UIMgr::GetUI<screens::TopUIPanel>()->GetFlyAniTfById(economy::CurrencyType::Diamond);
    scene::AnimationRange::Instance().PlayCircleAnim(economy::CurrencyType::Diamond, Vec2(0), counter, {5, 100}, fly);
    // If nothing were flying, the loop below would end at once and prove nothing.
    ASSERT_TRUE(inFlight());
    // Closed while the diamonds fly, so from here on they are what holds the card. The press uses
    // no finger, so it doesn't start the pause again.
    Find("SettingClose_btn")->Get<Button>()->Submit();
    int frames = 0;
    for (; inFlight() && frames < 600; ++frames) {
        ASSERT_FALSE(cardShows()) << "the card opened under the flying diamonds";
        Wait(1 / 60.);
    }
    EXPECT_FALSE(UIMgr::IsShowing("SettingPanel"));
    WaitUntil(cardShows, 0.5);
}

// A card that only waits for the pause is still owed to the player: a later one that comes at once on the clear
// screen follows it instead of taking its place.
TEST_F(Activities, ACardHeldForThePauseIsNotReplacedByTheNextOne) {
    // Two different guests are needed to see which card is on the screen. The second must not be
    // the investor, whose card has a sequel of its own when it closes.
    const auto& guests = config::CustomerSpecial_DataBase::All();
    const int first = guests.front().ID, second = guests.back().ID;
    ASSERT_NE(first, second);
    ASSERT_NE(second, NewHandBookPanel::kInvestor);
    // Gives an empty name when no card shows. The handle is used only after that check.
    const auto shownGuest = [] {
        const auto card = UIMgr::GetUI<NewHandBookPanel>();
        return UIMgr::IsShowing<NewHandBookPanel>() ? card->cusName_text->GetText() : std::string();
    };
    const auto nameOf = [](int id) {
        return LanguageMgr::GetTranstion(config::CustomerSpecial_DataBase::GetPropertyByID(id)->Name);
    };
    Do("show SettingPanel");
    CustomerLogic::ShowCusMapInfoPanle(first, {}, {});
    // A real tap, unlike the direct presses elsewhere: it starts the pause, and that is what the
    // first card then waits for.
    Tap("SettingClose_btn");
    WaitUntil([] { return !UIMgr::IsShowing("SettingPanel") && !IsShowing("SettingClose_btn"); });
    ASSERT_EQ(shownGuest(), "") << "the first card waits for the pause";
    // Asked for on a clear screen, this card could open at once. Instead it brings the held one
    // forward and goes behind it.
    CustomerLogic::ShowCusMapInfoPanle(second, {}, {});
    EXPECT_EQ(shownGuest(), nameOf(first));
    WaitUntil([] { return IsShowing("blue_btn"); });
    Find("blue_btn")->Get<Button>()->Submit();
    WaitUntil([&] { return shownGuest() == nameOf(second); }, 5);
    // Both guests must be recorded as met, though the card of one was held back and that of the
    // other came second.
    EXPECT_TRUE(CustomerLogic::IsUnlock(customers::CusType::Special, first, 0));
    EXPECT_TRUE(CustomerLogic::IsUnlock(customers::CusType::Special, second, 0));
}

// The investor who comes while another guest's card is held for the pause keeps her own figure for her card, which
// comes second: closing it still flies the camera to her and asks for her offer.
TEST_F(Activities, TheInvestorsCardThatFollowsAHeldOneStillFliesToHer) {
    const auto& guests = config::CustomerSpecial_DataBase::All();
    // Takes the first guest who isn't the investor, wherever she stands in the table.
    const auto other =
        std::ranges::find_if(guests, [](const auto& row) { return row.ID != NewHandBookPanel::kInvestor; });
    ASSERT_NE(other, guests.end());
    // Both events are registered under this object, and the counters are captured by reference, so
    // the numbers grow while the test runs.
    Object listener;
    int flights = 0, offers = 0;
    Events().RegisterEvent(EventKey::FocusOnTarget, &listener, [&](const Payload&) { ++flights; });
    Events().RegisterEvent(EventKey::AdSpotEvent, &listener, [&](const Payload&) { ++offers; });
    // Waits for the button first, so the second use also waits until the queued card has come.
    // Then it waits for the card to go, so that the checks see what closing has set off.
    const auto close = [this] {
        WaitUntil([] { return IsShowing("blue_btn"); }, 5);
        Find("blue_btn")->Get<Button>()->Submit();
        WaitUntil([] { return !UIMgr::IsShowing<NewHandBookPanel>(); });
    };
    Do("show SettingPanel");
    CustomerLogic::ShowCusMapInfoPanle(other->ID, {}, {});
    Tap("SettingClose_btn");
    WaitUntil([] { return !UIMgr::IsShowing("SettingPanel") && !IsShowing("SettingClose_btn"); });
    ASSERT_FALSE(UIMgr::IsShowing<NewHandBookPanel>()) << "the first card waits for the pause";
    // Any node will do as her figure. The function answers that she isn't leaving, so closing her
    // card has to lead to the flight.
    CustomerLogic::ShowCusMapInfoPanle(NewHandBookPanel::kInvestor, Find("MainPanel"), [] { return false; });
    close();
    Wait(1.5);
    // The held card closes first. If the investor's figure had been attached to whichever card was
    // showing, the flight would come now.
    EXPECT_EQ(flights, 0) << "the other guest's card flew to the investor";
    close();
    Wait(1.5);
    // One flight and one offer in all, both after her own card.
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(offers, 1);
}

// Meets every guest so that the book has a met one to show, then compares the angle of the rays a
// second apart. They must be active at first, since a hidden node proves nothing.
TEST_F(Activities, AMetGuestsCardTurnsItsRays) {
    for (const auto& guest : config::CustomerSpecial_DataBase::All()) CustomerLogic::AddCsId(guest.ID);
    Do("show CusMapPanel");
    const Handle<Node> rays = Find("rays");
    ASSERT_TRUE(rays && rays->IsActiveInTree());
    const float before = rays->LocalEuler().z;
    Wait(1);
    EXPECT_NE(rays->LocalEuler().z, before);
}

TEST_F(Activities, AGuestWearsTheNewMarkInThePlayersLanguageUntilItsEntryIsSeen) {
    // Collects the ids of guests whose cell wears the mark and checks its wording on the way.
    // Cells of other types and cells without a visible mark are skipped.
    const auto marked = [] {
        std::set<int> marks;
        for (const Handle<CusMapItem>& cell : GetWorld().FindAll<CusMapItem>()) {
            if (cell->type != 2 || !cell->newObj->IsActiveInTree()) continue;
            EXPECT_EQ(cell->newText->GetText(), "Neu");
            marks.insert(cell->id);
        }
        return marks;
    };
    const auto& guests = config::CustomerSpecial_DataBase::All();
    const int met = guests.front().ID, unmet = guests.back().ID;
    CustomerLogic::AddCsId(met);
    // Row 10 is German, hence "Neu" above. The language is set before the book opens.
    Do("language 10");
    Do("show CusMapPanel");
    // Even a guest not yet met has its card to read, with the hints for meeting it.
    EXPECT_EQ(marked().size(), guests.size());
    // The marks are compared over two openings, because it is the closing in between that clears
    // them. The unmet guest keeps its mark through the same closing.
    Do("hide CusMapPanel");
    Do("show CusMapPanel");
    EXPECT_FALSE(marked().contains(met)) << "closing the book marks the met guests seen";
    EXPECT_TRUE(marked().contains(unmet));
}

// Opens the card of each customer and compares its text with what the queries say about that
// customer.
TEST_F(Activities, ANewCustomersCardSaysWhatTheyLoveAndHowTheySpend) {
    const auto card = [] { return Find("traits_text")->Get<Text>()->GetText(); };
    int described = 0;
    for (const auto& model : CustomerLogic::customerModels()) {
        UIMgr::ShowPanel<NewHandBookPanel>(NewHandBookPanelData::Customer(model));
        // Either text may be missing. The favourite stall has to open the line, while the knack
        // may stand anywhere in it.
        const auto likes = model->enjoyStall();
        const auto knack = CusMapInfoPanel::ShowBuffText(*model)[0];
        if (likes) {
            EXPECT_THAT(card(), testing::StartsWith(*likes));
        }
        if (knack && !knack->empty()) {
            EXPECT_THAT(card(), testing::HasSubstr(*knack));
        }
        // Adds 1 for a card that shows its traits and 0 for one that doesn't. More than half must
        // show them, which with 10 customers would mean at least 6; otherwise the checks above
        // could pass on empty texts.
        described += IsShowing("traits_card");
        UIMgr::HideUI<NewHandBookPanel>();
        Wait(0.5);
    }
    EXPECT_GT(described, std::ssize(CustomerLogic::customerModels()) / 2);

    // A guest isn't among the customer models, so her card is asked for separately.
    CustomerLogic::ShowCusMapInfoPanle(NewHandBookPanel::kInvestor, Find("MainPanel"), [] { return false; });
    WaitUntil([] { return UIMgr::IsShowing<NewHandBookPanel>(); });
    EXPECT_FALSE(card().empty()) << "a guest has a line of her own";
}

// Shows her card twice, first while she is leaving and then while she stays. One flight and one
// offer in total must come from the second time.
TEST_F(Activities, ClosingTheInvestorsCardFliesToHerAndAsksForTheOfferUnlessSheIsLeaving) {
    Object listener;
    int flights = 0;
    std::vector<services::AdSpotEventData> offers;
    Events().RegisterEvent(EventKey::FocusOnTarget, &listener, [&](const Payload&) { ++flights; });
    Events().RegisterEvent(EventKey::AdSpotEvent, &listener, [&](const Payload& payload) {
        offers.push_back(std::any_cast<services::AdSpotEventData>(payload));
    });
    const Handle<Node> figure = Find("MainPanel");
    for (const bool isLeaving : {true, false}) {
        CustomerLogic::ShowCusMapInfoPanle(NewHandBookPanel::kInvestor, figure, [isLeaving] { return isLeaving; });
        WaitUntil([] { return IsShowing("blue_btn"); });
        Tap("blue_btn");
        // A press after the tap, while the card is closing. It must not send the camera or ask for
        // the offer a second time.
        Find("blue_btn")->Get<Button>()->Submit();
        Wait(1.5);
        // Forgets that she has been met, as otherwise the second round would have no new guest to
        // announce.
        customers::CustomerLogic::customerSerData().csIds.clear();
    }
    EXPECT_EQ(flights, 1);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].index, 0);
    // The offer carries the time from the first of these settings, not one chosen by the card.
    EXPECT_EQ(offers[0].time, config::AppConst().comIntParam4[0]);
}

// The tap goes through the screen, so it reaches the card's button only if the card lies on top.
// The dialog below must be left open.
TEST_F(Activities, ACardThatOpensWhileADialogShowsComesAboveIt) {
    Do("show GameMallPanel");
    Do("show NewHandBookPanel");
    WaitUntil([] { return IsShowing("red_btn"); });
    Tap("red_btn");
    EXPECT_FALSE(UIMgr::IsShowing<NewHandBookPanel>());
    EXPECT_TRUE(UIMgr::IsShowing("GameMallPanel"));
}

TEST_F(Activities, TheMarkOnTheGuestsButtonAfterACardLiesUnderAPanelOpenedOverIt) {
    Do("show NewHandBookPanel");
    WaitUntil([] { return IsShowing("red_btn"); });
    Tap("red_btn");
    WaitUntil([] { return IsShowing("BuildYingDaoDJ"); });
    Do("show DataMgrPanel");
    const Handle<Node> mark = Find("BuildYingDaoDJ");
    ASSERT_TRUE(mark->IsActiveInTree()) << "it lasts a second";
    // The order is checked by layer: the mark belongs to the bottom one and the panel to the one
    // for views, so the panel covers the mark whichever was added first.
    const UIPanelManager& layers = UIPanelManager::Instance();
    EXPECT_TRUE(mark->IsWithin(layers.LayerOf(UILevel::Bottom)));
    EXPECT_TRUE(Find("DataMgrPanel")->IsWithin(layers.LayerOf(UILevel::View)));
}

// With two panels open the card has to wait, and the move to the other chapter comes before it
// could show. There it must stay in the queue, neither shown nor dropped, and after the return it
// appears.
TEST_F(Activities, ACoupleCollectedInOneChapterIsAnnouncedOnlyThere) {
    CustomerLogic::UpdateUnlockAllData();
    LoveDataMgr& couples = LoveDataMgr::Instance();
    couples.Init();
    Do("show CusMapPanel");
    Do("show SettingPanel");
    const auto row = LoveDataMgr::RowOf(*couples.canUnlockList().front());
    couples.ShowLoveTypePanel(Partner(row->triggerConditionId1), row->moodValue, Partner(row->triggerConditionId2),
                              row->moodValue);
    Travel(2);
    Wait(2);
    EXPECT_FALSE(UIMgr::IsShowing<NewHandBookPanel>());
    EXPECT_EQ(couples.QueuedPopUps(), 1);
    Travel(1);
    WaitUntil([] { return UIMgr::IsShowing<NewHandBookPanel>(); });
}

}  // namespace
}  // namespace activities
