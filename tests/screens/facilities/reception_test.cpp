/*
 * Plays the reception panel: buying desk, time and bench levels, the arrivals bonus drawn from the
 * reviews, the help card and the greeting staff. The fixture opens the panel with a fortune, so a
 * refusal here comes from a rule and not from a lack of coins. Expected values are read from the
 * tables, the labels or the save, and several tests restart the game to see that a purchase was
 * kept.
 */
#include "config/tables/customers.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/ui/image.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "screens/facilities/reception/reception_panel.h"
#include "staff/staff_mgr.h"
#include "support/facility_test.h"

namespace screens {
namespace {

using namespace economy;
using APPConst::zdtId;

class Reception : public drive::FacilityTest {
protected:
    // Opens the panel by tapping the building, as a player would, so every test starts with it
    // showing.
    Reception() {
        SetBalance(kFortune);
        TapBuild(*BuildMgr::GetUserBuildDataById(zdtId), "ReceptionPanel");
    }

    // Asks Facilities anew at each call, so the levels can be read after a purchase or a Restart
    // without holding on to an old reference.
    static const UIData& Levels() { return Facilities().GetData(zdtId); }

    // Checks that a press takes the price on the label. The label is read first, since after the
    // purchase it may show the next price. Both sides are compared as formatted text, so a
    // shortened figure still matches.
    void ExpectCharged(std::string_view button, std::string_view priceText) {
        const std::string shown = TextOf(priceText);
        const BigInteger before = Balance();
        Press(button);
        EXPECT_EQ(NumberConvert::ConvertBigIntegerToFloat(before - Balance()), shown) << button;
    }
};

TEST_F(Reception, TheDeskHasOneNameInBothRestaurants) {
    const std::string desk = LanguageMgr::GetTranstion(15, 2);
    EXPECT_EQ(TextOf("recepName_text"), desk);
    Do("chapter 2");
    Do("show ReceptionPanel");
    EXPECT_EQ(TextOf("recepName_text"), desk) << "and not its building's name";
}

TEST_F(Reception, SellsDeskBenchAndTimeAndKeepsThem) {
    Press("time_btn");
    EXPECT_EQ(Balance(), kFortune) << "the time waits for the desk";
    EXPECT_FALSE(UIMgr::IsShowing("TipPanel")) << "and says nothing of it";

    ExpectCharged("Upgrade_btn", "money_text");
    EXPECT_TRUE(LooksReady("time_btn"));
    // The same button that did nothing before now charges, because the desk has gone up one level.
    ExpectCharged("time_btn", "timeUpgrade_text");
    EXPECT_FALSE(LooksReady("rest_btn")) << "a bench only advises a desk level";
    // The button is grey and the press still buys, as the desk level is advice here and not a bar.
    ExpectCharged("rest_btn", "restUpgrade_text");
    EXPECT_TRUE(Widget("GridGroup_obj")->Child(0)->Find("on")->IsActive());

    Press("tipBtn");
    EXPECT_TRUE(UIMgr::IsShowing("ExplainPanel"));

    Restart();
    // One purchase of each: desk and time now stand at 2, and the bench, which starts from 0, at
    // 1.
    EXPECT_EQ(std::tuple(Levels().curLevel, Levels().timeLevel, Levels().seatLevel), std::tuple(2, 2, 1));
    EXPECT_EQ(std::ssize(BuildMgr::State().restSeat), 1);
}

TEST_F(Reception, TheBenchTipNamesItsLevelAtARowsEndAndEachSecondJudgesTheBenchesThereAre) {
    const auto benchRow = [](int seats) { return *FacilityTables::GetRestArea(seats); };
    ASSERT_EQ(Levels().seatLevel, 0);
    // The desk must start below the level advised for the first bench, or the grey button checked
    // below would have no cause.
    ASSERT_LT(Levels().curLevel, benchRow(1).level);
    EXPECT_FALSE(Shows("Tip2_obj")) << "no bench yet fills a row";
    EXPECT_FALSE(LooksReady("rest_btn"));

    Press("rest_btn");
    // The first row ends at one bench, so a single purchase is enough to reach a row's end and
    // bring up the tip.
    ASSERT_EQ(benchRow(1).max, 1);
    EXPECT_TRUE(Shows("Tip2_obj"));
    while (Levels().curLevel < benchRow(1).level) Press("Upgrade_btn");
    // The desk now meets the first row's level but not the second's, so the button's look tells
    // which of the two it was judged by.
    ASSERT_LT(Levels().curLevel, benchRow(2).level);
    EXPECT_FALSE(LooksReady("rest_btn"));
    // A little over a second, so that the panel's refresh has run once; until then the button
    // keeps its old look.
    Wait(1.1);
    EXPECT_TRUE(LooksReady("rest_btn")) << "the second looks bought at the first bench's level";
    EXPECT_TRUE(Shows("Tip2_obj"));
}

// Finds the one row of the help card whose range holds the current rate and expects its figure in
// the panel's bonus text.
TEST_F(Reception, TheArrivalsBonusIsTheHelpCardsRowForTheReviews) {
    const int rate = Facilities().GetGoodCommentRate();
    // A rate below zero would fit no row, and the search would prove nothing.
    ASSERT_GE(rate, 0);
    const std::string bonus = TextOf("factorText");
    Press("tipBtn");
    const Handle<Node> rows = UIMgr::GetUI("ExplainPanel")->node->FindDeep("obj");
    int matched = 0;
    for (int i = 0; i < rows->ChildCount(); ++i) {
        const auto text = [&](std::string_view name) { return rows->Child(i)->FindDeep(name)->Get<Text>()->GetText(); };
        int low = 0, high = 0;
        // Rows that are hidden or don't read as a range are passed over. A text such as "20%~39%"
        // gives low 20 and high 39, and sscanf returns 2 for the two numbers.
        if (!rows->Child(i)->IsActive() || std::sscanf(text("range").c_str(), "%d%%~%d%%", &low, &high) != 2) continue;
        if (rate < low || rate > high) continue;
        ++matched;
        std::string figure = text("count");
        // The card may leave out the plus that the panel writes: "20%" becomes "+20%" and is
        // looked for as "(+20%)". The matching row therefore has to be a gain and not a loss.
        if (!figure.starts_with('+')) figure.insert(0, "+");
        EXPECT_THAT(bonus, testing::HasSubstr("(" + figure + ")")) << "for " << rate << "% good reviews";
    }
    // Both ends count as inside a range, so two rows sharing an end would be counted twice and
    // show up here.
    EXPECT_EQ(matched, 1);
}

// A row spans twenty points: 39 / 20 gives row 1, 80 and 99 both give row 4, and only 100 reaches
// row 5. The plus sign and the green begin above 80, so 80 and 81 share a factor but read
// differently.
TEST_F(Reception, TheReviewsAloneGiveABonusInSteppedRowsGreenPastEighty) {
    // Six rows, so that the fifth and the last differ.
    config::CustomerFlowFactor_1_Data::DataArray() = {{0, {}, -20}, {1, {}, -10}, {2, {}, 0},
                                                      {3, {}, 10},  {4, {}, 20},  {5, {}, 50}};
    const Handle<ReceptionPanel> reception = UIMgr::GetUI<ReceptionPanel>();
    // A reference into the live record, so what is written here is what the panel counts from.
    CommentDataSer& reviews = PlayerDataMgr::Record().GetCommentDataSer();
    const std::tuple<int, float, std::string> cases[] = {
        // good reviews in a hundred, the bonus, and how it reads
        {0, -0.2f, "(-20%)"},
        {39, -0.1f, "(-10%)"},
        {80, 0.2f, "(20%)"},
        {81, 0.2f, "<color=#199E7A>(+20%)</color>"},
        {99, 0.2f, "<color=#199E7A>(+20%)</color>"},
        {100, 0.5f, "<color=#199E7A>(+50%)</color>"},
    };
    for (const auto& [good, factor, shown] : cases) {
        // The two counts add up to 100, which makes the rate equal to the number of good reviews.
        std::tie(reviews.goodComment, reviews.badComment) = std::pair(good, 100 - good);
        ASSERT_EQ(Facilities().GetGoodCommentRate(), good);
        // Called before the text is read, because no wait for a refresh comes between the new
        // counts and the check.
        EXPECT_FLOAT_EQ(reception->CaculateFactor(), factor) << good;
        EXPECT_EQ(TextOf("factorText"), shown) << good;
        EXPECT_TRUE(Shows("factorText")) << good;
    }

    // No reviews is a case of its own and not a rate of 0%, which would give the first row's -20%.
    std::tie(reviews.goodComment, reviews.badComment) = std::pair(0, 0);
    EXPECT_EQ(reception->CaculateFactor(), 0) << "without reviews";
    EXPECT_FALSE(Shows("factorText"));
    EXPECT_EQ(TextOf("factorText"), "<color=#199E7A>(+50%)</color>") << "is left as it was";
}

// Opening follows a sine and closing a cosine over a quarter turn. Halfway through either one, the
// window stands at about 0.71 of its size while the dim is at half its strength.
TEST_F(Reception, TheHelpCardGrowsEasingOutOverALinearDimAndShrinksAwayEasingIn) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    Press("tipBtn");
    const Handle<Node> root = UIMgr::GetUI("ExplainPanel")->node, window = root->FindDeep("window");
    // The dim goes evenly, so it tells how far each tween has gone.
    const auto halfway = [&] {
        Wait(0.1);
        // Both values come from the same frame, so the comparison holds however far the tweens got
        // in the wait. 0.7 is the dim's full alpha, which turns the alpha into a share from 0 to
        // 1.
        return std::pair(root->Get<Image>()->color.a / 0.7f, window->LocalScale().x);
    };
    const auto [opened, grown] = halfway();
    // At either end the even and the eased curve meet, so only a reading from the middle can tell
    // them apart.
    ASSERT_GT(opened, 0.3f);
    ASSERT_LT(opened, 0.9f);
    EXPECT_NEAR(grown, std::sin(opened * kQuarterTurn), 0.02f);
    // Lets the opening finish, so that the closing starts from full size and full dim.
    Wait(0.2);

    Tap(window->FindDeep("closeBtn")->Path());
    const auto [left, shrunk] = halfway();
    ASSERT_GT(left, 0.1f);
    ASSERT_LT(left, 0.7f);
    // left counts down from 1, so 1 - left is how far the closing has gone.
    EXPECT_NEAR(shrunk, std::cos((1 - left) * kQuarterTurn), 0.02f);
    Wait(0.2);
    EXPECT_FALSE(UIMgr::IsShowing("ExplainPanel"));
}

TEST_F(Reception, AHeldDeskStopsAtEachStageAndBothHoldsAtTheTop) {
    for (const int stage : {1, 2, 3, 4}) {
        // Input can still be blocked after a stage is reached, and a hold begun then would be
        // lost.
        WaitUntil([] { return !InputBlock::IsAnyHeld(); });
        // Long enough to pass ten levels, so ending on exactly 10, 20, 30 and 40 shows that the
        // hold was stopped and did not just run out.
        Hold("Upgrade_btn", 2.5);
        EXPECT_EQ(Levels().curLevel, stage * 10);
        EXPECT_EQ(BuildMgr::GetUserBuildLevelById(zdtId), stage);
        // The bar stands full at a stage's end and not yet empty for the next.
        EXPECT_EQ(Widget("progress_img")->Get<Image>()->Fill(), 1);
    }
    Hold("time_btn", 3);
    EXPECT_EQ(Levels().timeLevel, config::RecepTakeMealTime_DataBase::GetArrayLenth());
    EXPECT_TRUE(Shows("maxLevel0_obj") && Shows("maxLevel2_obj") && !Shows("next_text"));
}

TEST_F(Reception, StaffAreHiredTrainedToTenAndPromotedForAStar) {
    constexpr int kGreeter = 1;
    const auto& roster = staff::StaffMgr::Instance();
    Press("staff_tab");
    // Looks the row up inside the staff list at each call, so a button is found even if its row
    // was rebuilt after a purchase.
    const auto button = [this](const char* row) { return Widget("staff_list")->FindDeep(row)->FindDeep("UpgradeBtn"); };

    const int hired = roster.GetHaveStaffNum();
    // There are coins for more, yet the hold ends at level 10, where the next step is a promotion.
    Player().Hold(button("row0")->Path(), 3);
    EXPECT_EQ(roster.GetStaffModelLevelById(kGreeter), 10);

    // The price is taken before the tap, while the promotion is still the next step on offer. It
    // is charged in diamonds, and the coins must not move.
    const BigInteger coins = Balance(), diamonds = Balance(CurrencyType::Diamond), price = StaffUpgrade(kGreeter).price;
    Tap(button("row0")->Path());
    EXPECT_EQ(Balance(), coins);
    EXPECT_EQ(Balance(CurrencyType::Diamond), diamonds - price);
    EXPECT_TRUE(Widget("row0")->FindDeep("badgeObj")->IsActive());

    Tap(button("row1")->Path());
    // One more than before the training, so the greeter was already among those hired.
    EXPECT_EQ(roster.GetHaveStaffNum(), hired + 1);

    Restart();
    // The manager is asked for again after the restart instead of going through roster, which was
    // taken before it.
    EXPECT_EQ(staff::StaffMgr::Instance().FindStaffById(kGreeter)->starLevel, 1);
    EXPECT_EQ(staff::StaffMgr::Instance().GetHaveStaffNum(), hired + 1);
}

}  // namespace
}  // namespace screens
