/*
 * Drives the main screen with simulated taps, typed text and raised events, then checks what the
 * labels, panels and save record show. The tests set up coins, stars, power or wall-clock time
 * directly on the wallet and managers, then use the interface either to act on that state or to
 * watch it. Waits between the steps are part of the checks, because badges, tips and panels follow
 * a change after a delay rather than at once. Lists build only some of their rows, so rows are
 * looked up by index when needed. Where a test would pass for the wrong reason, an assertion pins
 * its premise first.
 */
#include "config/app_const.h"
#include "config/tables/chapters.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/stars/stars_view.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/platform/screen.h"
#include "engine/text/input_field.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/virtual_list.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/game_com_setting.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/save/records/profile.h"
#include "screens/main/data/data_mgr_panel.h"
#include "screens/main/data/dining_hall_node.h"
#include "screens/main/map/map_mgr.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "screens/main/widgets/btn_click_anim.h"
#include "staff/staff_mgr.h"
#include "support/facility_test.h"

namespace screens {
namespace {

using namespace economy;
using namespace economy::APPConst;
using enum CurrencyType;

class MainScreen : public drive::FacilityTest {
protected:
    // Returns the live save record, not a copy, so tests write through it to set up a state as
    // well as read from it.
    static PlayerData& Record() { return PlayerDataMgr::Record(); }
    static std::string TextAt(std::string_view path) { return Find(path)->Get<Text>()->GetText(); }
    static bool IsUsable(std::string_view path) { return Find(path)->Get<Button>()->IsInteractable(); }
    // Turns a rating on the five-star scale into a count of star items. Rounding up keeps the
    // rating from landing just below the one asked for: with a maximum of 999 items, 3 stars is
    // 599.4, so 600 are given, where 599 would be worth only about 2.998 and miss a three-star
    // condition.
    static void SetRating(float stars) {
        SetBalance(static_cast<int>(std::ceil(stars * Wallet().GetMaxStarNum() / 5)), Star);
    }

    // The pause after the tap lets a panel finish opening or closing, so that the next lookup
    // finds it in its final state. Use Tap alone where the moment right after the tap matters.
    void Press(std::string_view path) {
        Tap(path);
        Wait(0.6);
    }
    // Empties the field first, or text left by a refused attempt would stay in front of the new
    // name. The press gives the field focus, which the typing needs. Nothing is confirmed here:
    // callers still press the button that accepts the name.
    void TypeName(const std::string& name) {
        Find("field")->Get<InputField>()->SetText("");
        Press("field");
        Do("type " + name);
    }
};

TEST_F(MainScreen, TheCountersFollowTheWalletAndExplainThemselves) {
    SetBalance(12'345);
    // The factor is made a BigInteger before multiplying, because 5,000,000 * 1000 is
    // 5,000,000,000, too large for a 32-bit int.
    SetBalance(BigInteger(5'000'000) * 1000, Diamond);
    EXPECT_EQ(TextAt("moneyNum_text"), "12.3K");
    EXPECT_EQ(TextAt("diamondNum_text"), "5B");

    Press("moneyButton");
    EXPECT_TRUE(IsShowing("textObj/plain"));
    // While one counter's bubble is open, the first tap on another counter only dismisses it. The
    // second tap, below, opens the bubble of the counter that was tapped.
    Press("powerButton");
    EXPECT_FALSE(IsShowing("TopUIPanel/group/textObj"));
    Press("powerButton");
    EXPECT_EQ(TextAt("m_count"), std::to_string(Facilities().RemainPower()));
    Player().TapAt({360, 700});
    Wait(0.6);
    EXPECT_FALSE(IsShowing("TopUIPanel/group/textObj"));

    // A bar that slides away takes its bubble, and the bubble's catcher, with it.
    Press("moneyButton");
    Events().TriggerEvent(EventKey::OnHideTopUI, true);
    Wait(0.6);
    EXPECT_FALSE(IsShowing("TopUIPanel/group/textObj"));
    EXPECT_FALSE(IsShowing("CloseButton"));
    Events().TriggerEvent(EventKey::OnHideTopUI, false);

    // The first argument is the percentage that the label must show. The wait of just over a
    // second gives the label time to pick the buff up.
    Wallet().SetTurnBuff(15, 60);
    Wait(1.1);
    EXPECT_EQ(TextAt("buffTxt"), "+15%");

    // The bar isn't filled in proportion to the rating. A plain fifth per star would give 0.04,
    // 0.25, 0.55 and 1, so the first two pairs pin down where the fill runs ahead of that, and the
    // last two where both agree.
    for (const auto& [stars, fill] : {std::pair{0.2f, 0.08f}, {1.25f, 0.27f}, {2.75f, 0.55f}, {5.f, 1.f}}) {
        EXPECT_NEAR(StarsView::GetProgressValue(stars), fill, 1e-5);
    }
}

TEST_F(MainScreen, AGainInRatingRisesFromTheStarBarInFigures) {
    // Gathers the floating figures under the top bar by their text. The "+0." prefix finds only
    // gains below one whole star, so the number of star items added in this test has to stay
    // small.
    const auto risen = [] {
        std::vector<std::string> shown;
        for (const auto& text : Find("TopUIPanel")->GetAllInChildren<Text>()) {
            if (text->GetText().starts_with("+0.")) shown.push_back(text->GetText());
        }
        return shown;
    };
    // Read before the items are added, since the expected figure is the difference between the
    // wallet's rating after and before.
    const float before = Wallet().StarNum();
    Wallet().AddItem(Star, 3);
    // The event is raised by hand, with the star's item number as its payload, to tell the bar of
    // the gain. ElementsAre then demands exactly one figure, so a gain announced twice would fail.
    Events().TriggerEvent(EventKey::ItemNumUpdate, static_cast<int>(Star));
    Wait(0.1);
    EXPECT_THAT(risen(), testing::ElementsAre(fmt::format("+{:.2f}", Wallet().StarNum() - before)));
    Wait(3);
    EXPECT_THAT(risen(), testing::IsEmpty());

    // Entering a restaurant shows its rating without counting it as a gain.
    Do("chapter 2");
    // Coming back enters a restaurant for the second time. The wait is as short as the one after
    // the real gain above, so a figure shown by mistake would still be on screen when it is looked
    // for.
    Do("chapter 1");
    Wait(0.1);
    EXPECT_THAT(risen(), testing::IsEmpty());
}

TEST_F(MainScreen, TheRankingNeedsTheUpstairsThreeStarsAndAName) {
    EXPECT_FALSE(IsShowing("rankListObj"));
    AreaPurchase(eLAreaId).Grant();
    Wait(5);
    // Just under the three stars needed, with the area already granted, so that the rating is the
    // one condition being tested. The check below fails if the press either unlocks the ranking or
    // asks for a name.
    SetRating(2.9f);
    Press("rank_btn");
    EXPECT_FALSE(RobotDataMgr::Instance().rankUnlock || UIMgr::IsShowing("InitNamePanel"));

    SetRating(3);
    Press("rank_btn");
    // A name of blanks only and one with a slash are both turned down. The flag staying true shows
    // that the player still counts as unnamed.
    for (const char* refused : {"  ", "a/b"}) {
        Find("field")->Get<InputField>()->SetText(refused);
        Press("ensure_btn");
        EXPECT_TRUE(Record().isFirstName) << refused;
    }
    // Eight wide characters are typed and the first five are kept.
    TypeName("さくらもちだんご");
    Press("ensure_btn");
    EXPECT_EQ(Record().playerInfo->name, "さくらもち");
    Press("rank_btn");
    EXPECT_TRUE(UIMgr::IsShowing("RankingListPanel"));
}

// Naming oneself only closes the prompt, and a reward that fell due meanwhile is claimed before the board shows.
TEST_F(MainScreen, TheRankingButtonAsksTheNameThenPaysADueRewardThenShowsTheBoard) {
    AreaPurchase(eLAreaId).Grant();
    SetRating(3);
    Wait(5);
    ASSERT_TRUE(RobotDataMgr::Instance().rankUnlock);
    EXPECT_FALSE(IsShowing("awardTip"));
    // Moves the clock by exactly the time left until the award, so the reward falls due without a
    // real wait. The hint was checked to be hidden just before, which ties its appearance to this
    // skip.
    WallClock::Skip(static_cast<double>(RobotDataMgr::SecondsToAward()));
    Wait(2);
    ASSERT_TRUE(IsShowing("awardTip"));

    Press("rank_btn");
    // The reward is already due at this point, yet the name prompt comes first.
    EXPECT_TRUE(UIMgr::IsShowing("InitNamePanel"));
    TypeName("Zoë");
    Press("ensure_btn");
    EXPECT_EQ(Record().playerInfo->name, "Zoë");
    EXPECT_FALSE(UIMgr::IsShowing("InitNamePanel") || UIMgr::IsShowing("RankingListPanel") ||
                 UIMgr::IsShowing("RankListAwardPanel"));

    Press("rank_btn");
    EXPECT_TRUE(UIMgr::IsShowing("RankListAwardPanel"));
    Press("getAward_btn");
    EXPECT_FALSE(UIMgr::IsShowing("RankListAwardPanel") || IsShowing("awardTip"));
    Press("rank_btn");
    EXPECT_TRUE(UIMgr::IsShowing("RankingListPanel"));
    // The quotes are part of the text looked for, so a longer label that merely contains the name
    // doesn't count.
    EXPECT_THAT(Do("tree"), testing::HasSubstr("\"Zoë\""));
}

TEST_F(MainScreen, ANewDayResetsTheDailyCountsOnce) {
    Record().onlineTime = 50;
    Wait(2);
    EXPECT_EQ(Record().onlineTime, 50);
    // A full 24 hours, or 86,400 seconds, so the result doesn't hang on the hour at which the test
    // starts.
    WallClock::Skip(24 * 3600);
    Wait(2);
    EXPECT_EQ(Record().onlineTime, 0);
    // A new value written after the reset must survive further updates. If the day change were
    // noticed again on a later tick, the 7 would be wiped to 0.
    Record().onlineTime = 7;
    Wait(2);
    EXPECT_EQ(Record().onlineTime, 7);
}

TEST_F(MainScreen, TheCatalogueSellsInOrderAsSoonAsThePlayerCanPay) {
    StallPurchase(12013).Grant();
    SetBalance(0);
    Wait(4);
    Press("restaurant_btn");
    // Both helpers look the row up afresh at each call, because a purchase changes what the list
    // holds at a given index.
    const auto row = [](std::string_view list, int index) { return Find(list)->Get<VirtualList>()->RowAt(index); };
    const auto button = [&](std::string_view list) { return row(list, 0)->FindDeep("buildBtn"); };
    EXPECT_FALSE(button("stallSVIF")->Get<Button>()->IsInteractable());

    // Asked after the grant above, since owning a stall decides which one may be bought next.
    const int next = BuildAreaMgr::Instance().GetCanUnLock(StallAreaType).at(0);
    const Purchase offer = StallPurchase(next);
    const int powerBefore = Facilities().AllUsedPower();
    // The coins arrive while the catalogue is open, and it isn't reopened before the purchase, so
    // the button has to turn usable by itself.
    SetBalance(1'000'000);
    // The second row is still locked behind the first. Tapping its lock brings up a tip, even
    // though there are coins enough.
    Press(row("stallSVIF", 1)->FindDeep("lockObj")->Path());
    EXPECT_TRUE(UIMgr::IsShowing("TipPanel"));
    const BigInteger before = Wallet().GetItemNum(Coin);
    const Handle<Node> first = button("stallSVIF");
    Tap(first->Path());
    // Submits the same button again straight after the tap, with no wait between. The price and
    // the power must still be charged once, which is what the exact differences below check.
    first->Get<Button>()->Submit();
    EXPECT_EQ(Wallet().GetItemNum(Coin), before - offer.price);
    EXPECT_EQ(BuildMgr::GetUserBuildLevelById(next), 1);
    EXPECT_EQ(Facilities().AllUsedPower(), powerBefore + offer.power);
    EXPECT_FALSE(UIMgr::IsShowing("DataMgrPanel"));

    Wait(4);
    SetRating(1);
    bool toldMachine = false;
    // Listens for the event that opening the area has to raise. Buying the area must also leave
    // its machine at level 1, though the machine itself was never bought here.
    Events().RegisterEvent(EventKey::ColaBubble, first, [&](const Payload&) { toldMachine = true; });
    Press("restaurant_btn");
    Press(button("bAreaSVIF")->Path());
    EXPECT_TRUE(BuildAreaMgr::Instance().GetIsUnLockAreaById(kejAreaId));
    EXPECT_EQ(BuildMgr::GetUserBuildLevelById(kejId), 1);
    EXPECT_TRUE(toldMachine);
}

TEST_F(MainScreen, TheCataloguesGreyBuildSaysWhatItWaitsForOverItsRowAndBuildsNothing) {
    StallPurchase(12013).Grant();
    const int next = BuildAreaMgr::Instance().GetCanUnLock(StallAreaType).at(0);
    const Purchase offer = StallPurchase(next);
    // Being one short is only distinct from having nothing when the stall needs more than 1. With
    // a need of 10 and a maximum of 100, the used power is set to 91, which leaves 9 spare.
    ASSERT_GT(offer.power, 1);
    // One short of power, with the coins to pay.
    Facilities().SetAllUsedPower(Wallet().GetMaxPower() - offer.power + 1);
    SetBalance(offer.price);
    // Kept so that the later part, about the room, can return to this figure after the power has
    // been changed several times.
    const int usedPower = Facilities().AllUsedPower();
    Press("restaurant_btn");
    const auto row = [](std::string_view list) { return Find(list)->Get<VirtualList>()->RowAt(0); };
    const std::string build = row("stallSVIF")->FindDeep("buildBtn")->Path();
    ASSERT_FALSE(IsUsable(build));
    // Taps the grey button and returns what the tip says. An old tip is hidden first, so the text
    // can only come from this tap, and an empty string means that no tip appeared. It also checks
    // that the catalogue is still open, since a refusal must not close it.
    const auto told = [&](const std::string& path, bool isSlow = false) {
        if (IsShowing("TipPanel")) UIMgr::HideUI("TipPanel");
        isSlow ? Player().Hold(path, 1) : Tap(path);
        Wait(0.6);
        EXPECT_TRUE(UIMgr::IsShowing("DataMgrPanel"));
        return IsShowing("TipPanel") ? TextAt("tip_text") : "";
    };

    // The message carries the power needed and the power spare. It is built from the language
    // table, so the comparison follows whatever language is loaded.
    const std::string power = LanguageMgr::GetTranstion(14, 3, offer.power, offer.power - 1);
    EXPECT_EQ(told(build), power);
    const Rect shown = ScreenRectOf(Find("TipPanel/canvas"));
    EXPECT_TRUE(shown.Overlaps(ScreenRectOf(row("stallSVIF")))) << "over the row, where the finger is";
    EXPECT_EQ(told(build, true), power) << "a slow tap too";
    // Now both things are missing: the tip gives the power on the first line and the missing
    // coins, here 1, on the second.
    SetBalance(offer.price - 1);
    EXPECT_EQ(told(build), power + "\n" + LanguageMgr::GetTranstion(14, 4, "1"));
    // Used power goes 5 past the maximum, so a plain subtraction would give -5 spare. The tip must
    // say 0. Only its start is compared, because the missing coin still adds a second line.
    Facilities().SetAllUsedPower(Wallet().GetMaxPower() + 5);
    EXPECT_THAT(told(build), testing::StartsWith(LanguageMgr::GetTranstion(14, 3, offer.power, 0)))
        << "booked past the most, none is spare";
    // Releases the power and takes the coins, so the shortfall is the full price, written in the
    // shortened form used for large numbers.
    Facilities().SetAllUsedPower(0);
    SetBalance(0);
    EXPECT_EQ(told(build), LanguageMgr::GetTranstion(14, 4, NumberConvert::ConvertBigIntegerToFloat(offer.price)))
        << "with power enough, only the coins";
    EXPECT_EQ(BuildMgr::GetUserBuildLevelById(next), 0);
    EXPECT_EQ(Facilities().AllUsedPower(), 0);

    // A room waits for the rating.
    Facilities().SetAllUsedPower(usedPower);
    const auto& room = *BuildAreaMgr::GetBpTable(kejAreaId);
    ASSERT_GT(room.needStar, 0);
    SetRating(0);
    // Exactly the room's price, which leaves the rating as the only thing missing and lets the
    // last line of the test show that nothing was spent.
    SetBalance(room.needCoin);
    Press("close_btn");
    Press("restaurant_btn");
    const std::string open = row("bAreaSVIF")->FindDeep("buildBtn")->Path();
    ASSERT_FALSE(IsUsable(open));
    EXPECT_EQ(told(open), LanguageMgr::GetTranstion(14, 5, FormatNumber(room.needStar), "0"));
    // One star short of the rating asked for: in hundredths, it must not read as enough.
    SetBalance(static_cast<int>(std::ceil(room.needStar * Wallet().GetMaxStarNum() / 5)) - 1, Star);
    // Together these two bounds place the rating within the last hundredth below the need. Outside
    // that range the check after them would prove nothing about rounding.
    ASSERT_LT(Wallet().StarNum(), room.needStar);
    ASSERT_GE(Wallet().StarNum(), room.needStar - 0.01f);
    // The rating has to be rounded down for display. With a need of 1 star, a rating of 0.996 must
    // be told as 0.99, since rounding to the nearest hundredth would say 1 and contradict the
    // refusal.
    EXPECT_EQ(told(open),
              LanguageMgr::GetTranstion(14, 5, FormatNumber(room.needStar), FormatNumber(room.needStar - 0.01f)));
    EXPECT_FALSE(BuildAreaMgr::Instance().GetIsUnLockAreaById(kejAreaId));
    EXPECT_EQ(Wallet().GetItemNum(Coin), room.needCoin);
}

TEST_F(MainScreen, TheOverviewScrollsToAMemberOfStaffAndRemembersItsTab) {
    // The panel gets a tab and a member of staff to show. An offset above zero proves that the
    // list scrolled to reach the row.
    UIMgr::ShowPanel<DataMgrPanel>(DataMgrPanelData{.index = DataMgrPanelData::kStaff, .param = btFwy});
    Wait(0.6);
    EXPECT_GT(Find("staffPage/scrollViewInfinity")->Get<VirtualList>()->Offset(), 0);
    Press("sheet/close_btn");
    // This way in names no tab, so the staff page can only show because the panel remembered the
    // last one used.
    Press("restaurant_btn");
    EXPECT_TRUE(IsShowing("staffPage"));
    Press("buildTab");
    EXPECT_TRUE(IsShowing("buildPage"));
    EXPECT_FALSE(IsShowing("staffPage"));
}

// A wheel turned over the list as the player leaves the page glides on behind the other tab, and makes rows there that
// have not yet woken when they are filled.
TEST_F(MainScreen, StaffRowsMadeWhileTheirPageIsHiddenShowTheirPricesWhenItReturns) {
    UIMgr::ShowPanel<DataMgrPanel>(DataMgrPanelData{.index = DataMgrPanelData::kStaff});
    Wait(0.6);
    const Handle<VirtualList> list = Find("staffPage/scrollViewInfinity")->Get<VirtualList>();
    // RowAt gives nothing for a row that hasn't been built, so this counts the rows made when the
    // page opened. Those from this index on are the ones that must appear later, while the page is
    // hidden.
    int firstRows = 0;
    while (list->RowAt(firstRows)) ++firstRows;
    ASSERT_LT(firstRows, list->Count());
    // Starts a glide to the end and switches tabs while it is still running. A jump that finished
    // at once would build the rows on the visible page and miss the case.
    list->ScrollTo(list->MaxOffset(), 1);
    Press("buildTab");
    Wait(1);
    Press("staffTab");

    // Roster and list share one order, so the same index gives the person behind a row.
    const auto& roster = staff::StaffMgr::Instance().GetStaffList(staff::Role::kAny);
    int checked = 0;
    for (int index = firstRows; index < list->Count(); ++index) {
        const Handle<Node> row = list->RowAt(index);
        const Purchase next = StaffUpgrade(roster.at(index)->data->ID);
        // Skips rows that aren't built or visible, and people with no further upgrade on offer,
        // since those have no price to compare.
        if (!row || !row->IsActiveInTree() || !next.IsOffered() || !row->FindDeep("offer")->IsActiveInTree()) continue;
        EXPECT_EQ(row->FindDeep("coin")->Get<Text>()->GetText(), NumberConvert::ConvertBigIntegerToFloat(next.price));
        ++checked;
    }
    // Without this the loop could skip each row and the test would pass having compared nothing.
    EXPECT_GT(checked, 0);
}

TEST_F(MainScreen, TheFiguresListTheBestStallThenTheWorstAndTheSignCountsPlaces) {
    FillRestaurant();
    std::vector<DHallDataModel> rows = DiningHallNode::Estimate();
    ASSERT_EQ(rows.size(), BuildMgr::GetAllUnlockStallNum() + 1);
    // The estimate puts the highest income first and the lowest second. Moving the second row to
    // the end should leave a falling order: 90, 10, 70, 40 becomes 90, 70, 40, 10.
    std::rotate(rows.begin() + 1, rows.begin() + 2, rows.end());
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &DHallDataModel::foodIncome));

    const int places = BuildMgr::State().allUnlockSeatNum;
    // The sign already counts as full with one place left. With 20 places, 19 taken shows it and
    // 18 hides it.
    BuildMgr::State().occSeatNum = places - 1;
    // The count was written straight into the state, so the event is raised by hand to make the
    // sign read it.
    Events().TriggerEvent(EventKey::CommonEvent);
    EXPECT_EQ(TextAt("remainWaitNum"), fmt::format("{}/{}", places - 1, places));
    EXPECT_TRUE(IsShowing("BuildCusFull"));
    --BuildMgr::State().occSeatNum;
    Events().TriggerEvent(EventKey::CommonEvent);
    EXPECT_FALSE(IsShowing("BuildCusFull"));
}

TEST_F(MainScreen, TheMapOpensTheHarbourForStarsAndLeadsBack) {
    // Rows on the map count from 0 and chapters from 1, so chapter 2 sits in row 1.
    const auto enter = [](int row) {
        return Find(fmt::format("MapPanel/window/body/scrollViewInfinity/content/row{}", row))
            ->FindDeep("enterBtn")
            ->Path();
    };
    const auto travel = [&](int chapter) {
        Press("Map_btn");
        Press(enter(chapter - 1));
        // The chapter in the record is checked only once the loading panel has gone, because
        // entering a restaurant takes a varying time.
        WaitUntil([] { return !UIMgr::IsShowing("LoadingPanel"); });
        EXPECT_EQ(Record().curChapterID, chapter);
    };
    const float needed = config::Map_DataBase::GetPropertyByID(2)->NeedStar;
    SetRating(needed - 0.1f);
    Wait(1.1);
    EXPECT_FALSE(IsShowing("mapRedPoint_obj"));
    Press("Map_btn");
    EXPECT_FALSE(IsUsable(enter(1)));
    Press("Close_btn");

    // The badge tells of the harbour as soon as the stars earn it, and until the player goes there.
    SetRating(needed);
    Wait(1.1);
    EXPECT_TRUE(IsShowing("mapRedPoint_obj"));
    travel(2);
    EXPECT_TRUE(MapMgr::Instance().GetAllMapData().at(1)->isUnlock);
    // Opens and dismisses a bubble in the harbour, which shows that the top bar still answers
    // after the change of restaurant.
    Press("moneyButton");
    Press("CloseButton");
    travel(1);
    Wait(1.1);
    // The stars still meet the need here, so it is the visit that has put the badge out.
    EXPECT_FALSE(IsShowing("mapRedPoint_obj"));
    travel(2);

    // Once open, the harbour stays open whatever the stars say now.
    travel(1);
    SetRating(1);
    Press("Map_btn");
    EXPECT_LT(MapMgr::Instance().GetAllStars(), 3.5f);
    EXPECT_TRUE(IsUsable(enter(1)));
}

TEST_F(MainScreen, TheMapsGreyOpenSaysWhatTheHarbourWaitsFor) {
    const float needed = config::Map_DataBase::GetPropertyByID(2)->NeedStar;
    SetRating(needed - 0.5f);
    Press("Map_btn");
    const std::string enter =
        Find("MapPanel/window/body/scrollViewInfinity/content/row1")->FindDeep("enterBtn")->Path();
    ASSERT_FALSE(IsUsable(enter));
    // The button is greyed and not interactable, yet a tap on it still has to explain itself.
    Press(enter);
    ASSERT_TRUE(IsShowing("TipPanel"));
    const std::string tip = TextAt("tip_text");
    EXPECT_THAT(tip, testing::HasSubstr(engine::FormatNumber(needed)));
    EXPECT_THAT(tip, testing::HasSubstr(engine::FormatNumber(MapMgr::Instance().GetAllStars())));
    EXPECT_EQ(Record().curChapterID, 1);
    EXPECT_FALSE(MapMgr::Instance().GetAllMapData().at(1)->isUnlock);

    // Where the player looks: on the harbour's card, just above the finger, and whole on screen.
    const Rect shown = ScreenRectOf(Find("TipPanel/canvas"));
    EXPECT_TRUE(shown.Overlaps(ScreenRectOf(Find("MapPanel/window/body/scrollViewInfinity/content/row1"))));
    EXPECT_GE(shown.min.y, ScreenRectOf(Find(enter)).max.y) << "screen rows grow upwards here";
    // Cutting the tip's rectangle to the screen leaves it unchanged only if no part of it lies
    // outside.
    EXPECT_EQ(shown.Intersection({Vec2(0), Screen::Size()}), shown);
    // Shows a tip with no place given through the same shared tool, to check that the position
    // used for the map isn't carried over to it.
    framework::TipCommonTool::Instance().ShowTip("elsewhere");
    EXPECT_NE(ScreenRectOf(Find("TipPanel/canvas")).Center().y, shown.Center().y) << "other tips keep their place";
}

TEST_F(MainScreen, SettingsOutlastTheRun) {
    Press("Setting_btn");
    Press("MusicON_btn");
    EXPECT_TRUE(IsShowing("MusicOFF_btn"));
    Press("language");
    Press("option3");
    Press("SettingClose_btn");
    // Starts the game anew, so what is checked afterwards has to come from saved settings. Sound
    // effects were never touched and must still be on, which shows that the two switches are
    // stored apart.
    Start();
    Wait(1);
    EXPECT_TRUE(MusicMgr::Instance().IsCloseBG());
    EXPECT_FALSE(MusicMgr::Instance().IsCloseEff());
    EXPECT_EQ(GameComSetting::Instance().languageIndex, DeviceLanguage::Thai);
}

TEST_F(MainScreen, TheProfileChangesThePictureAndSellsAName) {
    PlayerInfo& info = *Record().playerInfo;
    const int first = info.iconId;
    info.playerIcons.back()->isNew = true;
    Press("playerInfoBtn");
    // Picking a row only previews it. Row 0 is the picture in use, so confirming is barred there,
    // and the record keeps its first picture until the button is pressed.
    Press("infinity/content/row1");
    EXPECT_TRUE(IsUsable("ensure"));
    Press("infinity/content/row0");
    EXPECT_FALSE(IsUsable("ensure"));
    Press("infinity/content/row2");
    EXPECT_EQ(info.iconId, first);
    Press("ensure");
    EXPECT_EQ(info.iconId, info.playerIcons.at(2)->id);
    EXPECT_FALSE(RobotDataMgr::IconIsNew());

    // One diamond short of the 30 that a new name costs.
    SetBalance(29, Diamond);
    Press("playerInfoBtn");
    Press("rename_btn");
    EXPECT_FALSE(IsUsable("ensure_btn"));
    Do("hide PlayerRenamePanel");
    SetBalance(30, Diamond);
    Press("rename_btn");
    // The first ten characters include the slash of the closing mark, so the name is refused and
    // the diamonds stay. The next try has no slash and loses only its eleventh character.
    TypeName("<b>Sam</b> and more");
    Press("ensure_btn");
    EXPECT_EQ(Wallet().GetItemNum(Diamond), 30);
    TypeName("<b>Samantha");
    Press("ensure_btn");
    EXPECT_EQ(Wallet().GetItemNum(Diamond), 0);
    EXPECT_EQ(TextAt("playerName_text"), "<b>Samanth");

    // Enough, though its lowest 32 bits would say 10.
    const BigInteger hoard = BigInteger(std::int64_t{1} << 32) + 10;
    SetBalance(hoard, Diamond);
    Press("rename_btn");
    EXPECT_TRUE(IsUsable("ensure_btn"));
    TypeName("Sam");
    Press("ensure_btn");
    // 4,294,967,306 less 30 is 4,294,967,276, so the payment crosses the 32-bit boundary and has
    // to be worked out on the full number.
    EXPECT_EQ(Wallet().GetItemNum(Diamond), hoard - 30);
}

TEST_F(MainScreen, NamesInEveryScriptAreTakenAndShownAsTyped) {
    // Ten narrow characters or five wide ones, counted by character and never cut inside one. Markup is kept as
    // typed.
    struct Name {
        const char *typed, *kept;
    };
    // The rows agree with counting a plain ASCII character as 1 and others as 2, and taking a
    // character while the sum before it is below ten. The name with two umlauts stops at exactly
    // 10. The Korean one comes to 6 + 1 + 2 = 9, so its last character still fits and makes 11.
    const Name names[] = {
        {"Ольга Петрова", "Ольга"},
        {"Αλέξανδρος", "Αλέξα"},
        {"Zoë Ümlaut", "Zoë Ümla"},
        {"สมชาย ใจดี", "สมชาย"},
        {"देवनागरी", "देवना"},
        {"সৌরভ দাস", "সৌরভ দ"},
        {"தமிழ்செல்வி", "தமிழ்"},
        {"ნინო", "ნინო"},
        {"김민준 셰프", "김민준 셰프"},
        {"<color=red>Bo</color>", "<color=red"},
        {"محمد علي", "محمد ع"},
        {"שלום 12", "שלום 1"},
        {"🍔🍟🌭🍕🍣🍩", "🍔🍟🌭🍕🍣"},
        {"👋🏽 Bo", "👋🏽 Bo"},
    };
    Press("playerInfoBtn");
    for (const auto& [typed, kept] : names) {
        SCOPED_TRACE(typed);
        // Refilled in each round, because the rename before has spent the 30.
        SetBalance(30, Diamond);
        Press("rename_btn");
        TypeName(typed);
        Press("ensure_btn");
        EXPECT_EQ(Record().playerInfo->name, kept);
        EXPECT_EQ(TextAt("playerName_text"), kept);
        EXPECT_FALSE(Find("playerName_text")->Get<Text>()->IsClipped());
    }
}

TEST_F(MainScreen, TheGamePausesWhenLeftAloneUntilATap) {
    const int idleSeconds = config::AppConst().GamePauseTime;
    // Game time runs 100 times faster than the waits. For an idle limit of 100 seconds, the first
    // two waits are 80 game seconds each and the last adds 30. The key press between them restarts
    // the count, so it stands at 80 when no pause is expected and at 110 when one is.
    Time::SetScale(100);
    Wait(idleSeconds * 0.008);
    Player().Press(Key::Space);
    Wait(idleSeconds * 0.008);
    EXPECT_FALSE(UIMgr::IsShowing("GamePausePanel"));
    Wait(idleSeconds * 0.003);
    EXPECT_TRUE(UIMgr::IsShowing("GamePausePanel"));
    EXPECT_EQ(Time::Scale(), 0);
    Press("GamePausePanel/close");
    EXPECT_FALSE(UIMgr::IsShowing("GamePausePanel"));
    // Closing the panel restores normal speed, not the 100 that the test had set.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MainScreen, AHeldButtonClicksEverFaster) {
    const Handle<Node> pad = Node::Create("pad", Find("MainPanel"));
    pad->SetSize({100, 100});
    int clicks = 0;
    pad->Add<Button>()->onClick.Add(pad, [&] { ++clicks; });
    pad->Add<BtnClickAnim>();
    Tap("pad");
    EXPECT_EQ(clicks, 1);
    Player().Hold("pad", 0.5);
    Wait(1);
    // One click from the tap and three from the half-second hold. The wait before the check shows
    // that nothing goes on clicking after release.
    EXPECT_EQ(clicks, 4);
    Player().Hold("pad", 3);
    // At the pace of the short hold, three seconds would add about 18 clicks and reach 22, so
    // passing 30 needs the clicks to speed up.
    EXPECT_GT(clicks, 30);
}

TEST_F(MainScreen, EveryRowOfTheOverviewReadsWholeInBothRestaurants) {
    for (const int chapter : {1, 2}) {
        if (chapter != 1) Travel(chapter);
        for (const char* button : {"restaurant_btn", "Map_btn"}) {
            Press(button);
            const std::string name = UIMgr::IsShowing("MapPanel") ? "MapPanel" : "DataMgrPanel";
            const Handle<Node> panel = UIMgr::GetUI(name)->node;
            for (int line = 0; line < 12; line += 2) {
                // A list holds nodes only for the rows near its view, so each stretch is scrolled
                // in and given a frame to fill before its texts are measured.
                for (const auto& list : panel->GetAllInChildren<VirtualList>()) list->ScrollToLine(line);
                Player().Frames(1);
                for (const Handle<Text>& text : panel->GetAllInChildren<Text>()) {
                    EXPECT_FALSE(text->IsClipped() || text->DrawnSize() < 18) << text->GetText();
                }
            }
            Do("hide " + name);
        }
    }
}

}  // namespace
}  // namespace screens
