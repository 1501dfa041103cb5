/*
 * Plays the upgrade pages of the stalls and the bar with taps and holds, and checks what they
 * charge, show, log and keep after a restart. A test first brings the game to the level, coins and
 * power it needs, by granting purchases and setting balances directly, and then opens a page and
 * works its buttons. Each button press goes through the live page, so refusals, pop-ups and
 * repeats of a hold count as they do for a player. Order matters throughout: prices, power and
 * stock are read before the tap that changes them, and a page is hidden before the next one opens.
 */
#include "config/app_const.h"
#include "economy/effects/build_effect_utils.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/build_item.h"
#include "economy/purchases/purchases.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/ui/image.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/device_language.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "scene/helpers/local_common_util.h"
#include "screens/facilities/panel_data.h"
#include "screens/facilities/stalls/dishes.h"
#include "support/facility_test.h"

namespace screens {
namespace {

using namespace economy;
using namespace APPConst;

class StallPanels : public drive::StallTest {
protected:
    // Read anew at each call, so a level from before an upgrade has to be kept in a local, as
    // `before` is further down.
    static UIData Levels(int id) { return Facilities().GetData(id); }
    // The level at which the scene shows the building, apart from the level in the saved data. The
    // lookup takes a position one lower than the building's own: pos 1 is asked for as 0. The bar
    // is looked up as a stall too.
    static int SceneLevel(int id) {
        return scene::LocalCommonUtil::GetBuildItemByTypeAndPos(BuildType::kStall, Build(id)->pos - 1)->level;
    }
    // Grants one level at a time and takes no coins, so a balance set beforehand stays whole. From
    // 24 to 49 that is 25 grants; a stall already at the level or above it is left alone. The
    // count runs in `now` and is not read again, so each grant has to raise the level by exactly
    // one.
    static void RaiseFoodTo(int id, int level) {
        for (int now = Levels(id).curLevel; now < level; ++now) FoodUpgrade(id).Grant();
    }

    /// One tap takes the price that the button shows, and books the power.
    void ExpectBuys(const Purchase& offer, std::string_view button, std::string_view priceText) {
        // Both totals are taken before the tap, so the checks hold for any coins and power a test
        // arrives with.
        const BigInteger coins = Balance();
        const int power = Facilities().AllUsedPower();
        // The label is read before the tap, while it still belongs to this offer; afterwards the
        // row can show the next level's price.
        EXPECT_EQ(TextOf(priceText), NumberConvert::ConvertBigIntegerToFloat(offer.price)) << button;
        Press(button);
        EXPECT_EQ(Balance(), coins - offer.price) << button;
        EXPECT_EQ(Facilities().AllUsedPower(), power + offer.power) << button;
    }

    AssetRef<Sprite> DishShown() const { return Widget("Icon_img")->Get<Image>()->GetSprite(); }

    /// A gift comes first, as each use of one brings a pause. A stall is pulsed for a gift, the bar for a purchase.
    void ExpectNewDishLooks(const char* sheet, int id) {
        AreaPurchase(btAreaId).Grant();
        // The number of unlocked stalls is read again before each grant, so granting ends at ten
        // and the remaining turns do nothing.
        for (const BuildRef& stall : BuildMgr::GetOrderStalls()) {
            if (BuildMgr::GetAllUnlockStallNum() < 10) StallPurchase(stall->id).Grant();
        }
        Wait(4);
        // Looks at one instant only: the text counts as pulsing while it is stretched beyond 1.05.
        // That is why each check follows its press by a short, fixed wait.
        const auto pulses = [this] { return Widget("next_text")->LocalScale().x > 1.05f; };
        for (const bool isGift : {true, false}) {
            const std::string label = isGift ? "gift" : "paid";
            // One level further, so that the tap below buys a level between two dishes. In the
            // second round this matters most, as the first has just ended on a new dish.
            RaiseFoodTo(id, Levels(id).curLevel + 1);
            SetBalance(kFortune);
            TapBuild(*Build(id), sheet);
            Press("UpgradeFood_btn");
            Wait(0.15);
            // At an ordinary level the text pulses on the bar's page and stays still on a stall's.
            EXPECT_EQ(pulses(), id == btId) << label << ": an ordinary level";
            UIMgr::HideUI(sheet);
            Wait(1);

            while (!IsMilestone(id, Levels(id).curLevel)) FoodUpgrade(id).Grant();
            // Booking the negative of all used power leaves none in use, so the tap on the new
            // dish can't be refused for want of power.
            Facilities().BookPower(-Facilities().AllUsedPower());
            if (isGift) {
                SetBalance(config::AppConst().BenefitSpendDiamond, CurrencyType::Diamond);
                // Six tenths of the price is too little to pay with, 60 coins for a price of 100,
                // and that makes the page offer the gift. The diamonds set above pay for it. Both
                // are set before the page opens; the paid round keeps its large balance and sees
                // no gift.
                SetBalance(FoodUpgrade(id).price * 6 / 10);
            }
            TapBuild(*Build(id), sheet);
            const int before = Levels(id).curLevel;
            ASSERT_EQ(Shows("benefit_obj"), isGift) << label;
            // Ends any effect still running, so that IsPlaying below answers for this tap alone.
            BuildEffectUtils::Instance().CanelCGradientEff();
            Press("UpgradeFood_btn");
            // A gift takes a second tap to confirm; a purchase is done with the first.
            if (isGift) Tap("ensure_btn");
            ASSERT_EQ(Levels(id).curLevel, before + 1) << label;
            // True when exactly one side holds. A stall plays the effect for a gift (false !=
            // true) and not for a purchase (false != false); the bar does the reverse.
            EXPECT_EQ(BuildEffectUtils::Instance().IsPlaying(), (id == btId) != isGift) << label;
            Wait(0.15);
            EXPECT_TRUE(pulses()) << label << ": a new dish";
            // A stall's new dish opens a pop-up whose close button comes with a delay, and it has
            // to go before the page can be hidden. The bar has no such pop-up.
            if (id != btId) {
                WaitUntil([this] { return IsShowing("group/close_btn"); }, 3);
                Tap("group/close_btn");
            }
            UIMgr::HideUI(sheet);
            Wait(1.5);
        }
    }
};

TEST_F(StallPanels, AllThreeRowsSellAndTheStallGrowsAndStaysSo) {
    SetBalance(kFortune);
    // Level 7 is one short of what the stock row asks for, so its first tap must be refused
    // although the coins are there. The food level bought next opens the row.
    RaiseFoodTo(kHotDogs, 7);
    TapBuild(*Build(kHotDogs), "StallPanel");
    Press("UpgradeTime_btn");
    EXPECT_EQ(Balance(), kFortune) << "more stock waits for level 8";
    EXPECT_FALSE(LooksReady("UpgradeTime_btn"));

    ExpectBuys(FoodUpgrade(kHotDogs), "UpgradeFood_btn", "FoodCoin_text");
    EXPECT_TRUE(LooksReady("UpgradeTime_btn"));
    // Read before the purchase, because the upgrade brings goods as well as room: the stock grows
    // by 20 while the total becomes 50.
    const int stock = BuildDataMgr::Instance().GetStockeNum(kHotDogs);
    ExpectBuys(InventoryUpgrade(kHotDogs), "UpgradeTime_btn", "UpgradeTimeCoin_text");
    EXPECT_EQ(TextOf("inventText"), fmt::format("{}/50", stock + 20));
    ExpectBuys(CapacityUpgrade(kHotDogs), "UpgradeTakeMeal_btn", "TakeMealCoin_text");
    Wait(4);
    EXPECT_EQ(SceneLevel(kHotDogs), 2);

    // The used power must come back from the save as the same figure, neither lost nor booked
    // twice.
    const int power = Facilities().AllUsedPower();
    Restart();
    TapBuild(*Build(kHotDogs), "StallPanel");
    EXPECT_EQ(TextOf("CurLevel_text"), "LV.8");
    EXPECT_EQ(TextOf("places_text"), "2/6");
    // Only the total is held to after the restart; the number in stock is left open.
    EXPECT_THAT(TextOf("inventText"), testing::EndsWith("/50"));
    EXPECT_EQ(SceneLevel(kHotDogs), 2);
    EXPECT_EQ(Facilities().AllUsedPower(), power);
}

TEST_F(StallPanels, AHoldStopsBeforeANewDishAndAHoldOnItPaysForItAndGoesOn) {
    SetBalance(kFortune);
    Open("StallPanel");
    // Four seconds are more than the climb needs, so the level shows where the hold stops by
    // itself: at 24, one before the dish of level 25.
    Hold("UpgradeFood_btn", 4);
    EXPECT_EQ(Levels(kHotDogs).curLevel, 24);

    int tips = 0;
    // Counts the refusals through the event that shows them. The handler writes to a local, so it
    // is removed again within the test.
    Events().RegisterEvent(EventKey::ShowTipState, Widget("window"), [&](const Payload&) { ++tips; });
    const int spare = Facilities().RemainPower();
    // Books all the power that is left, so each repeat is refused for power and not for coins. The
    // same amount is given back below.
    Facilities().BookPower(spare);
    Hold("UpgradeFood_btn", 1.2);
    EXPECT_GE(tips, 5) << "each repeat meets the refusal again";
    EXPECT_EQ(Levels(kHotDogs).curLevel, 24);
    EXPECT_FALSE(LooksReady("UpgradeFood_btn"));
    // This event reaches the counter as well, so it is sent only after `tips` has been checked.
    Events().TriggerEvent(EventKey::ShowTipState, 2);
    Events().RemoveListening(Widget("window"));

    Facilities().BookPower(-spare);
    const int power = Facilities().AllUsedPower();
    const Purchase milestone = FoodUpgrade(kHotDogs);
    Wait(0.5);
    // The new dish's pop-up covers the button, and so ends the hold at the milestone.
    Hold("UpgradeFood_btn", 0.9);
    // One milestone's power and no more: a second level bought by the same hold would show here.
    EXPECT_EQ(Facilities().AllUsedPower(), power + milestone.power);
    EXPECT_EQ(Levels(kHotDogs).curLevel, 25);
    EXPECT_FALSE(IsShowing("group/close_btn"));
    // Behind the pop-up the page still shows the first dish. It changes to the dish of level 25
    // once the pop-up has closed.
    EXPECT_EQ(DishShown(), DishAt(kHotDogs, 1).Icon());
    Tap("group/close_btn");
    WaitUntil([] { return !UIMgr::IsShowing("FoodUpgradePop"); }, 2);
    EXPECT_EQ(DishShown(), DishAt(kHotDogs, 25).Icon());

    Press("detailBtn");
    std::string locks;
    // One sign for each of the five dishes, x for a locked one. At level 25 the first two are
    // open, which gives --xxx.
    for (int i = 0; i < 5; ++i) locks += Widget("dishes")->Child(i)->FindDeep("lockObj")->IsActive() ? 'x' : '-';
    EXPECT_EQ(locks, "--xxx");
}

// The coins come in during the hold, and a later repeat buys with them.
TEST_F(StallPanels, EveryHeldButtonMeetsTheWalletsRefusalAtEachRepeat) {
    AreaPurchase(btAreaId).Grant();
    // Level 8 opens the stall's stock row; below it that button would be refused for its level and
    // never get to the wallet.
    RaiseFoodTo(kHotDogs, 8);
    RaiseFoodTo(btId, 20);
    Wait(4);
    const std::pair<const char*, const char*> held[] = {{"StallPanel", "UpgradeFood_btn"},
                                                        {"StallPanel", "UpgradeTime_btn"},
                                                        {"BarPanel", "UpgradeTakeMeal_btn"},
                                                        {"ReceptionPanel", "Upgrade_btn"},
                                                        {"BuffetPanel", "build_btn"}};
    for (const auto& [sheet, button] : held) {
        Open(sheet);
        SetBalance(0);
        // Started before the hold, since the hold itself runs the game on. Coins at 0.7 s of a 1.2
        // s hold leave half a second for a repeat to buy, and a balance below kFortune proves that
        // one did.
        Timeline(UIMgr::GetUI(sheet)->node).AppendWait(0.7f).AppendCall([] { SetBalance(kFortune); });
        Hold(button, 1.2);
        EXPECT_LT(Balance(), kFortune) << sheet << " " << button;
        UIMgr::HideUI(sheet);
        Wait(0.5);
    }
}

TEST_F(StallPanels, RunningOutOfPowerOffersTheWayToTheKitchen) {
    SetBalance(kFortune);
    RaiseFoodTo(kHotDogs, 3);
    Facilities().BookPower(Facilities().RemainPower());
    Open("StallPanel");
    Press("UpgradeTakeMeal_btn");
    ASSERT_TRUE(IsShowing("powerDetail/words/kitchen_btn"));
    Tap("kitchen_btn");
    // Waits for both, as the kitchen has to open and the stall's page has to give way to it.
    WaitUntil([] { return UIMgr::IsShowing("KitchenPanel") && !UIMgr::IsShowing("StallPanel"); }, 2);
    Wait(0.5);
    EXPECT_FALSE(IsShowing("kitchen_btn"));

    // From the kitchen itself there is nowhere to go.
    Tap("powerButton");
    EXPECT_TRUE(IsShowing("m_powerDesc"));
    EXPECT_FALSE(IsShowing("kitchen_btn"));
}

TEST_F(StallPanels, HoldsEndWithTheCoinsAndAtTheTop) {
    RaiseFoodTo(kHotDogs, 96);
    Wallet().AddItem(CurrencyType::Bottle, 500);
    // Enough for one level and a single coin over, so the hold buys level 97 and the next repeat
    // fails on the coins.
    SetBalance(FoodUpgrade(kHotDogs).price + 1);
    Open("StallPanel");
    Hold("UpgradeFood_btn", 1);
    EXPECT_EQ(Levels(kHotDogs).curLevel, 97);
    EXPECT_EQ(Balance(), 1);

    SetBalance(kFortune);
    Hold("UpgradeTime_btn", 1.5);
    EXPECT_EQ(Levels(kHotDogs).InventoryLevel, 6);
    EXPECT_TRUE(Shows("maxLevel3_obj"));
    // The hold climbs from 97 to 99 and stops, because 100 brings the last dish. The separate
    // press buys that one, and its pop-up has to be closed before the page shows the picture.
    Hold("UpgradeFood_btn", 1);
    Press("UpgradeFood_btn");
    Tap("group/close_btn");
    Wait(1);
    // Dishes are counted from zero here, so 4 is the fifth and last.
    EXPECT_EQ(DishShown(), GetStallAllInfo(kHotDogs).at(4).Icon());
    EXPECT_TRUE(Shows("maxLevel1_obj"));
    EXPECT_FALSE(Shows("UpgradeFood_btn") || Shows("Next_text"));
    EXPECT_EQ(Widget("Fill_img")->Get<Image>()->Fill(), 1);
}

TEST_F(StallPanels, TheBarGrowsWithItsDrinksAndSellsStoolsAndSpeed) {
    AreaPurchase(btAreaId).Grant();
    Wait(4);
    SetBalance(kFortune);
    RaiseFoodTo(btId, 24);
    TapBuild(*Build(btId), "BarPanel");
    ExpectBuys(FoodUpgrade(btId), "UpgradeFood_btn", "FoodCoin_text");
    // A new drink comes without a pop-up, so the page shows its picture at once and the next
    // button can be pressed straight away.
    EXPECT_FALSE(UIMgr::IsShowing("FoodUpgradePop"));
    EXPECT_EQ(DishShown(), DishAt(btId, 25).Icon());
    ExpectBuys(BarTimeUpgrade(), "UpgradeTime_btn", "UpgradeTimeCoin_text");
    // Held for longer than the purchases take, so that the gate ends the buying and not the
    // release: food stands at 25, and the next stool asks for 45.
    Hold("UpgradeTakeMeal_btn", 1.2);
    EXPECT_EQ(TextOf("places_text"), "4/6") << "the fifth stool waits for level 45";

    Restart();
    TapBuild(*Build(btId), "BarPanel");
    EXPECT_EQ(SceneLevel(btId), 2);
    EXPECT_EQ(Facilities().GetBarSeats(btId), 4);
    EXPECT_EQ(TextOf("timeCount"), "11s");
}

TEST_F(StallPanels, AGiftAtANewDishPulsesAStallButNotThePaidOne) {
    ExpectNewDishLooks("StallPanel", kHotDogs);
}

TEST_F(StallPanels, APaidNewDrinkPulsesTheBarButNotAGiftAndEachUpgradeItsPriceLine) {
    ExpectNewDishLooks("BarPanel", btId);
}

TEST_F(StallPanels, TheBarAloneShowsTheLastStagesPowerAndOnlyAtTheTop) {
    AreaPurchase(btAreaId).Grant();
    Wait(4);
    RaiseFoodTo(kHotDogs, 100);
    TapBuild(*Build(kHotDogs), "StallPanel");
    // A stall's page has no such text at all, even at the top, so the handle itself is tested. The
    // bar's page has it and keeps it hidden until level 100.
    EXPECT_FALSE(Widget("value2_text"));
    UIMgr::HideUI("StallPanel");
    Wait(1);

    RaiseFoodTo(btId, 99);
    TapBuild(*Build(btId), "BarPanel");
    EXPECT_FALSE(Shows("value2_text"));
    SetBalance(kFortune);
    // Frees all used power, so that the last level can't be refused for it.
    Facilities().BookPower(-Facilities().AllUsedPower());
    Press("UpgradeFood_btn");
    ASSERT_EQ(Levels(btId).curLevel, 100);
    EXPECT_TRUE(Shows("value2_text"));
    EXPECT_EQ(TextOf("value2_text"), std::to_string(FacilityTables::GetStallLevel(btId, 100)->occupyPower));
}

TEST_F(StallPanels, TheRowsAndTheMenuAreLabelledWithTheirOwnTexts) {
    AreaPurchase(btAreaId).Grant();
    Wait(4);
    // A widget is either a plain name or a path. The last two numbers pick the text it must show,
    // as sheet and index for GetTranstion.
    struct Label {
        const char* sheet;
        const char* widget;
        int sheetOfText, index;
    };
    for (const auto& [sheet, widget, sheetOfText, index] :
         {Label{"StallPanel", "upgrade1_text", 4, 8}, Label{"StallPanel", "restName_text", 11, 2},
          Label{"StallPanel", "held/words/name", 11, 17}, Label{"BarPanel", "upgrade1_text", 11, 3},
          Label{"BarPanel", "restName_text", 11, 2}, Label{"BarPanel", "held/words/name", 12, 12}}) {
        Open(sheet);
        Press("detailBtn");
        Wait(0.5);
        const std::string_view path = widget;
        // The part before the first slash is searched for on the page, and the rest is followed
        // from there: held/words/name finds `held`, then words/name below it. Without a slash,
        // find returns npos and the whole name is taken.
        Handle<Node> label = Widget(path.substr(0, path.find('/')));
        if (label && path.find('/') != path.npos) label = label->Find(path.substr(path.find('/') + 1));
        ASSERT_TRUE(label) << sheet << " " << widget;
        EXPECT_EQ(label->Get<Text>()->GetText(), LanguageMgr::GetTranstion(sheetOfText, index))
            << sheet << " " << widget;
        UIMgr::HideUI(sheet);
        Wait(1);
    }
}

// The bar's third row is how long a guest sits over a drink; the menu's serving time is the counter's.
TEST_F(StallPanels, TheBarsDrinkingTimeAndItsMenusServingTimeAreNamedApartInEveryLanguage) {
    for (const DeviceLanguage language :
         {DeviceLanguage::Malay, DeviceLanguage::English, DeviceLanguage::French, DeviceLanguage::German,
          DeviceLanguage::Hindi, DeviceLanguage::Indonesian, DeviceLanguage::Japanese, DeviceLanguage::Korean,
          DeviceLanguage::Portuguese, DeviceLanguage::Spanish, DeviceLanguage::Thai, DeviceLanguage::ChineseSimplified,
          DeviceLanguage::ChineseTraditional}) {
        LanguageMgr::LoadLanguage(language);
        EXPECT_NE(LanguageMgr::GetTranstion(11, 11), LanguageMgr::GetTranstion(11, 16)) << static_cast<int>(language);
    }
    // LoadLanguage changes the texts for the whole game, so the player's own language is put back
    // for whatever runs next.
    LanguageMgr::LoadLanguage(LanguageMgr::GetPlayerLauguage());
}

TEST_F(StallPanels, ACapacityUpgradeLogsTheStallsNewLevelLaterAndTheBarsTapItsPower) {
    AreaPurchase(btAreaId).Grant();
    Wait(4);
    SetBalance(kFortune);
    RaiseFoodTo(kHotDogs, 8);
    RaiseFoodTo(btId, 20);
    // Capturing starts after the levels have been raised, so lines from the setup are not counted.
    // The counter matches whole lines, not parts of them.
    const LogCapture log;
    const auto logged = [&](std::string_view line) { return std::ranges::count(log.lines, line); };
    TapBuild(*Build(kHotDogs), "StallPanel");
    Press("UpgradeTakeMeal_btn");
    // The log is looked at about 1.5 s and 2.5 s after the tap, one on each side of the delay.
    Wait(1.5);
    EXPECT_EQ(logged("等级：2"), 0) << "two seconds after the makeover";
    Wait(1);
    EXPECT_EQ(logged("等级：2"), 1);
    UIMgr::HideUI("StallPanel");
    Wait(1);

    Open("BarPanel");
    // Both figures are taken before the tap, since the line reports the power as it stood before
    // the upgrade was booked.
    const int need = CapacityUpgrade(btId).power;
    const int remain = Facilities().RemainPower();
    Press("UpgradeTakeMeal_btn");
    EXPECT_EQ(logged(fmt::format(" capacityNeedPower:   {}    remainPower: {}    ", need, remain)), 1);
}

TEST_F(StallPanels, TheMenuShrinksAwayToNothing) {
    Open("StallPanel");
    Press("detailBtn");
    Wait(0.5);
    Press("closeBtn");
    Wait(0.5);
    EXPECT_FALSE(Shows("detailPanel"));
    // The hidden panel can still be searched, so the scale tells that the closing animation ran to
    // its end and did not merely vanish.
    EXPECT_EQ(Widget("detailPanel")->FindDeep("anim")->LocalScale().x, 0);
}

TEST_F(StallPanels, ThePageGivesBackThePicturesItTookEachTimeItCloses) {
    const std::string package = engine::ToLower(config::StallFood_DataBase::GetPropertyByID(kHotDogs)->FoodIconAB);
    const auto references = [&] {
        const AssetBundleCache* cache = AssetMgr::Instance().GetAssetBundCache(package);
        // A package that is not in the cache counts as having no references.
        return cache ? cache->refenceCount : 0;
    };
    // One visit is made before counting, so that what the first opening leaves loaded is not taken
    // for a growing count. The three visits after it, each with a change of tab and back, must add
    // nothing.
    Open("StallPanel");
    UIMgr::HideUI("StallPanel");
    Wait(1);
    const int held = references();
    for (int visit = 0; visit < 3; ++visit) {
        TapBuild(*Build(kHotDogs), "StallPanel");
        Press("staff_tab");
        Press("facility_tab");
        UIMgr::HideUI("StallPanel");
        Wait(1);
    }
    EXPECT_EQ(references(), held);
}

TEST_F(StallPanels, AStageIsAsLongAsTheStallsRowsMakeIt) {
    // Taken by reference, so the table itself changes, and before the page first reads it. Only
    // the stall's first row gets the shorter stage of 9 levels; the next stage keeps its own end.
    for (auto& row : config::StallLevel_1_Data::DataArray()) {
        if (row.ID != kHotDogs) continue;
        row.FoodMaxLevel = 9;
        break;
    }
    const auto fill = [this] { return Widget("Fill_img")->Get<Image>()->Fill(); };
    SetBalance(kFortune);
    Open("StallPanel");
    // Level 1 of a stage that gives way to the next at level 10 fills a tenth.
    EXPECT_FLOAT_EQ(fill(), 0.1f);
    Hold("UpgradeFood_btn", 3);
    // The hold stops at 9, where it would otherwise stop at 24: the end of a stage comes from the
    // row and not from a fixed number.
    EXPECT_EQ(Levels(kHotDogs).curLevel, 9);
    EXPECT_TRUE(Shows("Tip1_obj"));
    EXPECT_EQ(TextOf("upgrade0_text"), LanguageMgr::GetTranstion(11, 22));
    UIMgr::HideUI("StallPanel");
    Wait(1);

    RaiseFoodTo(kHotDogs, 30);
    Open("StallPanel");
    // Level 30 lies 20 levels into a stage of 40, which fills half.
    EXPECT_FLOAT_EQ(fill(), 0.5f) << "levels 10 to 49";
    EXPECT_FALSE(Shows("Tip1_obj"));
}

TEST_F(StallPanels, EveryDishOfBothRestaurantsReadsWholeAndSellsForItsExactPrice) {
    const auto expectUnclipped = [](std::string_view name) {
        for (const Handle<Text>& text : UIMgr::GetUI(name)->node->GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->IsClipped() || text->DrawnSize() < 18) << text->node->Path() << ": " << text->GetText();
        }
    };
    const auto visit = [&](const BuildRef& stall) {
        // The request names the page that suits the stall as it stands, so the same visit serves
        // before the purchase and after it.
        const BuildUpgradeMgr::PanelRequest request = BuildUpgradeMgr::PanelFor(stall, stall->areaIndex);
        UIMgr::ShowPanel(request.name, request.payload);
        // A frame passes before the texts are measured.
        Player().Frames(1);
        expectUnclipped(request.name);
        UIMgr::HideUI(request.name);
    };
    for (const int chapter : {1, 2}) {
        if (chapter != 1) Travel(chapter);
        AreaPurchase(btAreaId).Grant();
        Builds stalls = BuildMgr::GetOrderStalls();
        stalls.push_back(Build(btId));
        for (const BuildRef& stall : stalls) {
            // The vending machine has a page of its own and no food levels to raise.
            if (stall->id == kejId) continue;
            visit(stall);
            StallPurchase(stall->id).Grant();
            // Must stay in rising order, since RaiseFoodTo never lowers a level. 24 and 99 are the
            // last levels before a new dish, and 100 is the top.
            for (const int level : {24, 49, 74, 99, 100}) {
                RaiseFoodTo(stall->id, level);
                visit(stall);
                EXPECT_EQ(Facilities().GetFoodSellPrice(stall->id), FacilityTables::GetFoodSell(stall->id, level));
            }
        }
    }
}

}  // namespace
}  // namespace screens
