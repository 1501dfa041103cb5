/*
 * Plays the panels of the dining areas, toilet, kitchen, buffet, chairs and stalls: what can be
 * bought, what a refusal says, how tiles are marked and what is left after closing or restarting.
 * The fixture works out the expected offer from the economy code, picks a tile, presses the
 * panel's button and compares the balance, the saved levels and the scene. The panels judge their
 * buttons about once a second, so a change to the wallet or the reviews is followed by a wait of
 * 1.1 before looks are checked.
 */
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/main_space.h"
#include "economy/purchases/purchases.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/virtual_list.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/save/player_data_mgr.h"
#include "screens/facilities/shell/item_grid.h"
#include "support/facility_test.h"

namespace screens {
namespace {

using namespace economy;
using namespace APPConst;

// Also records the code of every tip event, in order, so a test can tell which reason a refusal
// gave.
class RoomPanels : public drive::FacilityTest {
protected:
    RoomPanels() {
        Events().RegisterEvent(EventKey::ShowTipState, &listener,
                               [this](const Payload& code) { tips.push_back(std::any_cast<int>(code)); });
    }

    // Kitchen and buffet have their own kinds of purchase; all other areas, the toilet among them,
    // go through FurnitureUpgrade.
    static Purchase OfferFor(int areaId, int index) {
        if (areaId == kKitchenArea) return KitchenUpgrade(index);
        return areaId == ckAreaId ? BuffetUpgrade(index) : FurnitureUpgrade(areaId, index);
    }
    // Index of the first item still at level 0. The search has no upper bound, so the area must
    // have at least one such item.
    static int FirstUnbuilt(int areaId) {
        int index = 0;
        while (ItemOf(areaId, index)->level > 0) ++index;
        return index;
    }
    // True if any part drawn for the item at its present level is live. The saved position counts
    // from 1 and ItemAt from 0, hence the - 1.
    static bool StandsInTheScene(const BuildDataModel& item) {
        const auto placed = MainSpace::Instance->ItemAt(item.type, BuildMgr::GetUserBuildPosById(item.id) - 1);
        const Renderers parts = placed->GetShowBuildMRS(item.pos, item.level);
        return std::ranges::any_of(parts, [](Handle<Renderer> part) { return part->IsLive(); });
    }

    void Choose(int index) {
        // Scrolled to first, since a row outside the visible part of the list could not be
        // pressed.
        Widget("grid")->Get<ItemGrid>()->ScrollToItem(index);
        Press(fmt::format("row{}", index));
    }
    // Looks the row up by its index, so the row has to be drawn when this is called.
    bool HasMark(int index, std::string_view mark) const {
        return Widget(fmt::format("row{}", index))->Find("marks")->Find(mark)->IsActive();
    }

    Object listener;
    std::vector<int> tips;
};

struct Room {
    int areaId;
    const char* panel;
};

// Runs the same purchase in every room listed below; what differs is the area and the panel that
// serves it.
class EachRoom : public RoomPanels, public testing::WithParamInterface<Room> {};

TEST_P(EachRoom, TapsBuildAnItemAtThePriceShownAndItOutlastsARestart) {
    const int areaId = GetParam().areaId;
    OpenArea(areaId);
    const int index = FirstUnbuilt(areaId);
    // Read before the panel opens, so the label is checked against the economy's own price.
    const BigInteger price = OfferFor(areaId, index).price;
    TapBuild(*ItemOf(areaId, 0), GetParam().panel);
    Choose(index);
    EXPECT_EQ(TextOf("Coin_text"), NumberConvert::ConvertBigIntegerToFloat(price));

    // One coin short: the button turns grey and the tile shows as locked, yet a press is still
    // answered, with a tip.
    SetBalance(price - 1);
    Wait(1.1);
    EXPECT_FALSE(LooksReady("build_btn"));
    EXPECT_TRUE(HasMark(index, "locked"));
    Press("build_btn");
    EXPECT_EQ(ItemOf(areaId, index)->level, 0);
    EXPECT_TRUE(UIMgr::IsShowing("TipPanel"));

    // The 7 left over shows that exactly the price was taken, and it serves again after the
    // restart as a sign that the balance was saved.
    SetBalance(price + 7);
    Wait(1.1);
    EXPECT_TRUE(LooksReady("build_btn") && HasMark(index, "buildable"));
    Press("build_btn");
    EXPECT_EQ(Balance(), 7);
    // Not every panel has this lock, so the widget is tested before it is asked whether it shows.
    EXPECT_FALSE(Widget("RepastLock_obj") && Shows("RepastLock_obj"));
    // The new item needs some time before its parts stand in the scene.
    Wait(2.5);
    EXPECT_TRUE(StandsInTheScene(*ItemOf(areaId, index)));

    // Taken after the purchase, so the restart has to bring back the power totals with the new
    // item counted.
    const int usedPower = Facilities().AllUsedPower(), maxPower = Wallet().GetMaxPower();
    Restart();
    EXPECT_EQ(ItemOf(areaId, index)->level, 1);
    EXPECT_TRUE(StandsInTheScene(*ItemOf(areaId, index)));
    EXPECT_EQ(Balance(), 7);
    EXPECT_EQ(Facilities().AllUsedPower(), usedPower);
    EXPECT_EQ(Wallet().GetMaxPower(), maxPower);
}

// Three areas share RepastPanel, so it also has to take up the right area from its payload.
INSTANTIATE_TEST_SUITE_P(Rooms, EachRoom,
                         testing::Values(Room{ptAreaId, "RepastPanel"}, Room{eLAreaId, "RepastPanel"},
                                         Room{ltAreaId, "RepastPanel"}, Room{wcAreaId, "ToiletPanel"},
                                         Room{kKitchenArea, "KitchenPanel"}, Room{ckAreaId, "BuffetPanel"}));

TEST_F(RoomPanels, TooLittlePowerOrTooFewStarsBuyNothingAndSayWhy) {
    SetBalance(kFortune);
    // With all power in use and a fortune in coins, power is the one thing that can stop this
    // purchase.
    Facilities().SetAllUsedPower(Wallet().GetMaxPower());
    Open("RepastPanel");
    EXPECT_TRUE(Shows("meet_text") && !Shows("notMeet"));
    Press("build_btn");
    EXPECT_EQ(Balance(), kFortune);
    Do("hide RepastPanel");

    while (KitchenUpgrade(0).gate.isOpen) KitchenUpgrade(0).Grant();
    Wait(3);
    Open("KitchenPanel");
    EXPECT_TRUE(Shows("Tip_obj") && !LooksReady("build_btn"));
    // Goes to the button itself: it looks grey, but its handler must still run, as that is what
    // reports the missing stars.
    Widget("build_btn")->Get<Button>()->Submit();
    EXPECT_EQ(Balance(), kFortune);
    // The order matters: 2 comes from the refusal for power and 4 from the one for stars.
    EXPECT_THAT(tips, testing::ElementsAre(2, 4));
}

// Too few reviews grey the button when the panel opens, but the next refresh lets it look ready,
// and the purchase goes through although all power is in use.
TEST_F(RoomPanels, ReviewsOnlyDimAToiletAndItsMarkIgnoresPower) {
    OpenArea(wcAreaId);
    SetBalance(kFortune);
    Facilities().SetAllUsedPower(Wallet().GetMaxPower());
    Open("ToiletPanel");
    EXPECT_TRUE(Shows("Tip_obj") && !LooksReady("build_btn") && HasMark(0, "dear"));
    Wait(1.1);
    EXPECT_TRUE(LooksReady("build_btn"));
    Press("build_btn");
    EXPECT_EQ(ItemOf(wcAreaId, 0)->level, 2);

    Facilities().AddGoodCommentNum(1000);
    Wait(1.1);
    // The power is still fully used, so the mark turned to ready on the reviews alone.
    EXPECT_TRUE(HasMark(0, "ready"));
}

TEST_F(RoomPanels, OnlyADiningPieceNotYetBuiltIsShownUnderALock) {
    for (const Room& room : {Room{ptAreaId, "RepastPanel"}, Room{wcAreaId, "ToiletPanel"},
                             Room{kKitchenArea, "KitchenPanel"}, Room{ckAreaId, "BuffetPanel"}}) {
        OpenArea(room.areaId);
        // Makes sure item 0 is built, so the two indices below are one built and one unbuilt item
        // in every room.
        if (ItemOf(room.areaId, 0)->level == 0) OfferFor(room.areaId, 0).Grant();
        Open(room.panel);
        for (const int index : {0, FirstUnbuilt(room.areaId)}) {
            Choose(index);
            // The lock goes by two names across the panels, and a panel may lack either, so a
            // missing widget counts as not locked.
            const bool isLocked = std::ranges::any_of(std::array{"lock_obj", "RepastLock_obj"},
                                                      [this](const char* lock) { return Widget(lock) && Shows(lock); });
            // Item 0 is built by now, so an index above 0 is the unbuilt one, and only the dining
            // area may show a lock over it.
            EXPECT_EQ(isLocked, room.areaId == ptAreaId && index > 0) << room.panel << " item " << index;
        }
        Do(fmt::format("hide {}", room.panel));
        Wait(0.5);
    }
}

TEST_F(RoomPanels, TheDiningTabComesBackAtItsFirstLineWithItsChoiceKept) {
    Open("RepastPanel");
    const int last = std::ssize(BuildUpgradeMgr::GetOrderBuilds(ptAreaId)) - 1;
    Choose(last);
    const Handle<VirtualList> list = Widget("infinity")->Get<VirtualList>();
    // The list must have moved first, or finding it at 0 later would prove nothing.
    ASSERT_GT(list->Offset(), 0);
    Press("staff_tab");
    Press("facility_tab");
    // Changing tabs sets the scroll back but keeps the chosen index, so the chosen tile can be out
    // of view.
    EXPECT_EQ(list->Offset(), 0);
    EXPECT_EQ(Widget("grid")->Get<ItemGrid>()->Index(), last);
}

TEST_F(RoomPanels, AChairTileShowsItsLevelFromZeroAndDimsOnlyWhenLockedAndNotChosen) {
    const auto tile = [this](int index, std::string_view part) {
        return Widget(fmt::format("row{}", index))->FindDeep(part)->IsActive();
    };
    Open("ChairPanel");
    const economy::Builds& pieces = BuildUpgradeMgr::GetCurAreaById(ptAreaId);
    int locked = 0;
    while (pieces.at(locked)->level > 0) ++locked;
    // A locked tile still shows its level, which reads 0, and is dimmed while another tile is
    // chosen.
    EXPECT_TRUE(tile(locked, "level") && tile(locked, "mask") && tile(locked, "locked"));
    EXPECT_EQ(Widget(fmt::format("row{}", locked))->FindDeep("buildLevel")->Get<Text>()->GetText(), "0");
    EXPECT_FALSE(tile(locked, "ready") || tile(locked, "buildable"));
    EXPECT_TRUE(tile(0, "level") && !tile(0, "mask"));

    Choose(locked);
    // Choosing the locked tile trades the dimming mask for the lock background.
    EXPECT_TRUE(tile(locked, "lockBG") && !tile(locked, "mask"));
}

// Drawing a line creates its record at level 0, before anything is bought.
TEST_F(RoomPanels, ATrayLineHasItsLevelRecordOnceItIsDrawnAndItOutlastsARestart) {
    // A record is keyed by item id, index and area together.
    const auto hasRecord = [](int index) {
        return PlayerDataMgr::Record().GetUIComDataSer().mDatas.contains(
            {ItemOf(ckAreaId, index)->id, index, ckAreaId});
    };
    const int unbuilt = FirstUnbuilt(ckAreaId);
    ASSERT_FALSE(hasRecord(unbuilt));
    Open("BuffetPanel");
    EXPECT_TRUE(hasRecord(unbuilt));
    // The last argument is 1 here and 0 after the restart, each time unlike the level expected, so
    // the answer has to come from the record.
    EXPECT_EQ(Facilities().GetData(ItemOf(ckAreaId, unbuilt)->id, unbuilt, ckAreaId, 1).curLevel, 0);

    SetBalance(kFortune);
    Choose(unbuilt);
    Press("build_btn");
    EXPECT_EQ(TextOf("curLevel_text"), "Lv.1");
    EXPECT_EQ(ItemOf(ckAreaId, unbuilt)->level, 1);
    Restart();
    EXPECT_EQ(Facilities().GetData(ItemOf(ckAreaId, unbuilt)->id, unbuilt, ckAreaId, 0).curLevel, 1);
}

TEST_F(RoomPanels, AHeldTrayLineStopsAtEachStageAndAtTheTop) {
    SetBalance(kFortune);
    Open("BuffetPanel");
    for (const int stage : {1, 2, 3, 4}) {
        // Waits out any block left from reaching the last stage, so that the next hold is taken.
        WaitUntil([] { return !InputBlock::IsAnyHeld(); });
        Hold("build_btn", 2.5);
        EXPECT_EQ(TextOf("curLevel_text"), fmt::format("Lv.{}", stage * 10));
        // The line counts levels of its own while the item counts stages: Lv.10 is item level 1
        // and Lv.40 is item level 4.
        EXPECT_EQ(ItemOf(ckAreaId, 0)->level, stage);
    }
    EXPECT_TRUE(Shows("maxLevel_obj") && !Shows("build_btn") && HasMark(0, "top"));
}

// Closes with the staff tab open and an unbuilt piece chosen, the case with the most to undo: the
// camera's zoom and the see-through material must both be put back.
TEST_F(RoomPanels, ClosingFromTheStaffTabLeavesNothingBehind) {
    const float zoom = Camera::Main()->orthographicSize;
    Open("RepastPanel");
    Choose(FirstUnbuilt(ptAreaId));
    Press("staff_tab");
    Press("close_btn");
    Wait(2);
    // Counted after the first closing, so the comparison below covers one whole opening and
    // closing and shows whether listeners pile up.
    const int listeners = Events().ListenerCount();
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, zoom);
    for (const Renderer* each : Renderer::All()) EXPECT_NE(each->material.shader, Shader::Translucent);

    Open("RepastPanel");
    EXPECT_TRUE(Shows("Repast_Obj") && !Shows("Member_obj"));
    // A fresh opening starts on the facility tab at row0, unlike a change of tabs, which keeps the
    // choice.
    EXPECT_TRUE(Widget("row0")->Find("chosen")->IsActive());
    Press("close_btn");
    Wait(1);
    EXPECT_EQ(Events().ListenerCount(), listeners);
}

TEST_F(RoomPanels, APanelThatNeverHadAPayloadShowsNothing) {
    for (const char* name : {"RepastPanel", "ToiletPanel", "KitchenPanel", "BuffetPanel", "ReceptionPanel",
                             "ChairPanel", "CookPanel", "BenefitPanel"}) {
        // Shown by name alone, with no payload; the panel has to decline and not open empty.
        UIMgr::ShowPanel(name);
        EXPECT_FALSE(UIMgr::IsShowing(name)) << name;
        Wait(0.3);
    }
    // The refused attempt must not spoil a later opening with a proper payload.
    Open("KitchenPanel");
    EXPECT_TRUE(Shows("build_btn"));
}

// Walks through every item and the staff tab in both chapters, first as they start and then with
// the restaurant filled, looking for text that is cut off or drawn smaller than 18.
TEST_F(RoomPanels, EveryItemOfBothRestaurantsReadsWholeWhenNewAndAtItsTop) {
    const auto expectUnclipped = [this] {
        // One frame lets the texts be laid out after the new choice before they are measured.
        Player().Frames(1);
        for (const Handle<Text>& text : UIMgr::GetUI(panel)->node->GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->IsClipped() || text->DrawnSize() < 18) << text->node->Path() << ": " << text->GetText();
        }
    };
    const auto visit = [&](int areaId, bool isFull) {
        OpenArea(areaId);
        const BuildUpgradeMgr::PanelRequest request = BuildUpgradeMgr::PanelFor(nullptr, areaId);
        // Sets the fixture's panel name in passing, because expectUnclipped finds the panel by it.
        UIMgr::ShowPanel(panel = request.name, request.payload);
        for (int i = 0; i < std::ssize(BuildUpgradeMgr::GetOrderBuilds(areaId)); ++i) {
            Widget("grid")->Get<ItemGrid>()->Choose(i);
            // Reads as "if full, then the top level shows"; the first pass, with isFull false,
            // makes no claim.
            EXPECT_TRUE(!isFull || Shows("maxLevel_obj")) << areaId << ' ' << i;
            expectUnclipped();
        }
        Press("staff_tab");
        expectUnclipped();
        Do("hide " + panel);
    };
    for (const int chapter : {1, 2}) {
        // The test begins in chapter 1, so it travels only for the second.
        if (chapter != 1) Travel(chapter);
        for (const int areaId : {ptAreaId, eLAreaId, ltAreaId, wcAreaId, kKitchenArea, ckAreaId}) visit(areaId, false);
        FillRestaurant();
        Wait(5);
        for (const int areaId : {ptAreaId, eLAreaId, ltAreaId, wcAreaId, kKitchenArea, ckAreaId}) visit(areaId, true);
    }
}

TEST_F(RoomPanels, EachPieceShowsTheNameItsMissionsCallItBy) {
    const auto visit = [&](int areaId) {
        OpenArea(areaId);
        const BuildUpgradeMgr::PanelRequest request = BuildUpgradeMgr::PanelFor(nullptr, areaId);
        UIMgr::ShowPanel(panel = request.name, request.payload);
        const auto& pieces = BuildUpgradeMgr::GetOrderBuilds(areaId);
        for (int i = 0; i < std::ssize(pieces); ++i) {
            Widget("grid")->Get<ItemGrid>()->Choose(i);
            const std::string kind =
                LanguageMgr::GetTranstion(BuildMgr::GetBuildInital_Property(pieces[i]->id)->BuildComName);
            // The kind may be the name itself, or stand in a label of its own, which counts only
            // while it is showing.
            const bool named = TextOf("name_text") == kind || (Shows("kind_text") && TextOf("kind_text") == kind);
            EXPECT_TRUE(named) << areaId << ' ' << i << ": " << kind << " is not on " << TextOf("name_text");
        }
        Do("hide " + panel);
    };
    for (const int areaId : {ptAreaId, wcAreaId, kKitchenArea}) visit(areaId);
    // Visited again when filled, since the name shown may change with the level while the kind
    // must still be readable.
    FillRestaurant();
    Wait(5);
    for (const int areaId : {ptAreaId, wcAreaId, kKitchenArea}) visit(areaId);
}

TEST_F(RoomPanels, TheChairPanelSellsSubLevelsAndLeafsOnToTheKitchen) {
    SetBalance(kFortune);
    Open("ChairPanel");
    // The row for level 1 holds the prices and effects of its sub-levels, so it is taken before
    // the purchases move the chair on.
    const auto& chair = *BuildMgr::GetChairByIdAndLevel(ptSeatId, 1);
    Press("build_btn");
    // The table's price can be a fraction and is rounded up: 10.2 would cost 11.
    EXPECT_EQ(Balance(), kFortune - BigInteger(std::ceil(chair.upgradePrice[0])));
    // A reference, so the later presses show up in it without being read again.
    const ChairEffs& saved = BuildUpgradeMgr::Instance().GetCurAreaItem(ptAreaId, 0);
    const int entry = Widget("grid")->Get<ItemGrid>()->Index();
    // What is saved is the difference between two neighbouring effects and not the whole effect.
    EXPECT_FLOAT_EQ(saved[entry]->effect, chair.effect[0] - chair.effect[1]);

    // Together with the press above this makes maxLevel presses, for example 1 + 2 for a maxLevel
    // of 3. The last of them raises the chair to level 2 and leaves the sub-level at 1.
    for (int subLevel = 2; subLevel <= chair.maxLevel; ++subLevel) Press("build_btn");
    EXPECT_EQ(BuildMgr::GetCommboBuildLevelById(ptSeatId, 0), 2);
    EXPECT_EQ(saved[entry]->curLevel, 1);

    Press("right_btn");
    EXPECT_FALSE(Shows("details")) << "the table has no reception desk";
    // The check comes before each press, so leafing stops as soon as the chair panel is gone, and
    // after three presses at the latest.
    for (int taps = 0; taps < 3 && UIMgr::IsShowing("ChairPanel"); ++taps) Press("right_btn");
    EXPECT_TRUE(UIMgr::IsShowing("CookPanel"));
}

using Tabs = drive::StallTest;

TEST_F(Tabs, SomeSheetsClickWhenTheTabChangesButNoneOnATapOfTheOpenTab) {
    // The bar has to be owned before its panel can be opened.
    AreaPurchase(btAreaId).Grant();
    Wait(4);
    Object listener;
    int clicks = 0;
    // Adds 1 for the tab sound and 0 for any other.
    OnControlSound().Add(&listener, [&](std::string_view sound) { clicks += sound == "c_shop_tab"; });
    const std::pair<const char*, int> sheets[] = {{"RepastPanel", 2},   {"KitchenPanel", 2}, {"StallPanel", 2},
                                                  {"BarPanel", 2},      {"ToiletPanel", 0},  {"BuffetPanel", 0},
                                                  {"ReceptionPanel", 0}};
    for (const auto& [name, expected] : sheets) {
        Open(name);
        // Set back after opening, so a sound made by the opening itself is not counted.
        clicks = 0;
        // Each tab is pressed twice, but only the first press of a pair changes the sheet, so a
        // clicking sheet gives 2 and not 4.
        for (const char* tab : {"staff_tab", "staff_tab", "facility_tab", "facility_tab"}) Press(tab);
        EXPECT_EQ(clicks, expected) << name;
        Do(fmt::format("hide {}", name));
        Wait(0.5);
    }
}

}  // namespace
}  // namespace screens
