/*
 * Buys stalls, areas, restocks and vending goods through their dialogs, and checks that each
 * condition refuses before anything is paid and that what was bought survives a restart. Most
 * tests set the wallet, power or rating just below what is asked, press, then make up the
 * difference and press again. The helpers act on the sheet named in `panel`, so a test that opens
 * one by another way sets that name itself before it presses. Exact balances are used on purpose:
 * a zero at the end shows that the price was taken once.
 */
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_source.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "scene/bubbles/kinds/stall_no_have_food_item.h"
#include "scene/props/cola_machine.h"
#include "screens/facilities/panel_data.h"
#include "services/analytics/quor_analystic_mgr.h"
#include "staff/restocking/stock.h"
#include "staff/staff_controller.h"
#include "support/facility_test.h"
#include "support/game_test.h"

namespace screens {
namespace {

using namespace economy;
using namespace APPConst;

// A stall that is still at level 0 when these tests begin, so it can be refused, bought and found
// again.
constexpr int kSalads = 12014;

using Unlocking = drive::StallTest;

TEST_F(Unlocking, AStallShortOfPowerIsToldSoAndAfterTheWalletIsAskedWaitsForTheNextShowing) {
    const Purchase salads = StallPurchase(kSalads);
    SetBalance(salads.price - 1);
    // Leaves one unit less than the stall needs: with 10 remaining and a need of 4, 7 are booked
    // and 3 stay.
    const int taken = Facilities().RemainPower() - salads.power + 1;
    Facilities().BookPower(taken);
    TapBuild(*Build(kSalads), "AreaUnlockPanel");
    EXPECT_FALSE(LooksReady("build_btn"));
    Press("build_btn");
    Events().TriggerEvent(EventKey::ShowTipState, 2);

    // Gives one unit back, so the power now suffices exactly and the refusal that follows can only
    // come from the wallet, which is one coin short.
    Facilities().BookPower(-1);
    Press("build_btn");
    EXPECT_TRUE(UIMgr::IsShowing("TipPanel")) << "the wallet is asked once the power is there";
    SetBalance(salads.price);
    // Long enough for the button to notice the new balance and look ready.
    Wait(1.1);
    EXPECT_TRUE(LooksReady("build_btn"));
    // Tapped by its place on the screen: the button looks ready, yet after the wallet's refusal it
    // must not buy until the dialog is shown anew.
    Player().TapAt(ScreenRectOf(Widget("build_btn")).Center());
    EXPECT_EQ(Build(kSalads)->level, 0) << "a refusal takes a new showing";
    EXPECT_EQ(Balance(), salads.price);

    Do("hide AreaUnlockPanel");
    Wait(0.5);
    TapBuild(*Build(kSalads), "AreaUnlockPanel");
    Press("build_btn");
    // Coins and power were both exactly enough, so both end at zero; a test for more than the
    // price would refuse here.
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Facilities().RemainPower(), 0);
    EXPECT_FALSE(UIMgr::IsShowing(panel));

    Restart();
    // That the tap now opens the stall's own page, and no longer the unlock dialog, shows that the
    // purchase was saved.
    TapBuild(*Build(kSalads), "StallPanel");
}

TEST_F(Unlocking, AnAreaWaitsForItsRating) {
    int areaId = 0;
    for (const auto& area : config::BuildArea_DataBase::All()) {
        // The loop runs on, so the last area with a rating gate is the one used.
        if (AreaPurchase(area.ID).gate.kind == Gate::Rating) areaId = area.ID;
    }
    const Purchase area = AreaPurchase(areaId);
    SetBalance(area.price);
    BuildUpgradeMgr::Instance().ShowUnlockAreaUI(areaId, BuildAreaMgr::kArea);
    panel = "AreaUnlockPanel";
    Press("build_btn");
    // The whole price is in the wallet, so only the rating can have refused, and it did so before
    // taking coins.
    EXPECT_EQ(Balance(), area.price);
    EXPECT_THAT(TextOf("m_tip"), testing::HasSubstr("#FF0000"));
    // The rating's explanation is read over the dialog, not under its backdrop.
    Wait(0.5);
    const Handle<Node> top = Find("TopUIPanel"), bubble = Find("TopUIPanel/group/textObj/plain");
    ASSERT_TRUE(bubble->IsActiveInTree());
    // Asks what a tap on the middle of the bubble would meet. Anything outside TopUIPanel, such as
    // the dialog's backdrop, would mean that the bubble is covered.
    const Handle<Node> hit = HitTestInterface(ScreenRectOf(bubble).Center());
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->IsWithin(top)) << hit->Path();
    Events().TriggerEvent(EventKey::ShowTipState, 4);
    Wait(0.5);
    // When the explanation is over, the panel hangs under BottomTrans and no longer over the
    // dialog.
    EXPECT_EQ(top->Parent()->name, "BottomTrans");

    Wallet().AddItem(CurrencyType::Star, 1000);
    // The same showing of the dialog now sells: a refusal for the rating leaves the button alive,
    // unlike one by the wallet.
    Press("build_btn");
    EXPECT_EQ(Balance(), 0);
    Restart();
    EXPECT_TRUE(BuildAreaMgr::Instance().GetIsUnLockAreaById(areaId));
}

TEST_F(Unlocking, WhatIsNotForSaleOrNotBuiltShowsNothing) {
    for (const char* name :
         {"AreaUnlockPanel", "StallPanel", "BarPanel", "ColaMachinePanel", "ReplenishmentPanel", "FoodUpgradePop"}) {
        // Shown without a payload, so none of these sheets knows what it is about, and each must
        // decline to open instead of appearing empty.
        UIMgr::ShowPanel(name);
        EXPECT_FALSE(UIMgr::IsShowing(name)) << name;
        Wait(0.3);
    }
    UIMgr::ShowPanel("AreaUnlockPanel", AreaUnlockPanelData(ItemOf(kKitchenArea, 1)));
    EXPECT_FALSE(UIMgr::IsShowing("AreaUnlockPanel"));
}

class Restocking : public drive::StallTest {
protected:
    static int Stock() { return BuildDataMgr::Instance().GetStockeNum(kHotDogs); }

    // Adds the negative of what is there, so 30 portions become none. The stock is read at the
    // call, so it works whatever earlier steps have left.
    static void SellOut() {
        BuildDataMgr::Instance().AddStock(kHotDogs, static_cast<float>(-Stock()), 0, BuildDataMgr::kPortions, false);
        BuildDataMgr::Instance().SendStockBB(kHotDogs);
    }

    // Needs SellOut first, because the sign hangs only over an empty stall and is used here
    // without a check. The first wait lets it appear. The tap goes to the scene, so the sheet's
    // name is set by hand.
    void TapSign() {
        Wait(0.4);
        Player().Tap(scene::StallNoHaveFoodItem::Over(kHotDogs)->click->node);
        panel = "ReplenishmentPanel";
        Wait(0.3);
    }

    Object listener;
};

TEST_F(Restocking, TheSignOverASoldOutStallSaysSoInWords) {
    SellOut();
    Wait(0.4);
    const auto sign = scene::StallNoHaveFoodItem::Over(kHotDogs);
    ASSERT_TRUE(sign);
    std::vector<std::string> words;
    for (const auto& text : sign->node->GetAllInChildren<Text>()) words.push_back(text->GetText());
    EXPECT_THAT(words, testing::Contains(LanguageMgr::GetTranstion(76, 1)));
}

TEST_F(Restocking, CoinsHurryThePorterOnceUntilTheSignGoesAndDiamondsFillAtOnce) {
    std::vector<std::string> sent;
    // Only the third argument is kept, the one that carries the name looked for below.
    services::QuorAnalysticMgr::Instance().QuorAnalysticVessel.Add(
        &listener, [&](std::string_view, std::string_view, std::string_view value) { sent.emplace_back(value); });
    SetBalance(kFortune);
    SetBalance(10, CurrencyType::Diamond);
    SellOut();
    TapSign();
    // Read before the press, while the order can still be placed.
    const BigInteger price = HurriedRestock(kHotDogs).price;
    Press("moneyBtn");
    EXPECT_EQ(Balance(), kFortune - price);
    EXPECT_TRUE(staff::StaffController::Instance->FindInAreaStock(kHotDogs)->maintainAccelerate());
    EXPECT_THAT(sent, testing::Contains("ad_replenish_1"));
    // Emptied so that the last check on `sent` speaks of the diamond purchase alone.
    sent.clear();

    TapSign();
    // The porter is already hurrying, so coins are not offered a second time for the same sign;
    // diamonds still are.
    EXPECT_FALSE(Shows("moneyBtn"));
    Press("diamondBtn");
    EXPECT_EQ(Balance(CurrencyType::Diamond), 10 - InstantRestock(kHotDogs).price);
    EXPECT_EQ(Stock(), BuildDataMgr::GetLibraryNum(kHotDogs));
    EXPECT_FALSE(scene::StallNoHaveFoodItem::Over(kHotDogs));
    EXPECT_THAT(sent, testing::Not(testing::Contains("ad_replenish_1")));

    // The refill took the sign away. A new one starts afresh, and coins are offered again.
    SellOut();
    TapSign();
    EXPECT_TRUE(Shows("moneyBtn"));
}

TEST_F(Restocking, AStallRefilledMeanwhileCostsNoDiamondsAndCanOrderNextTime) {
    SetBalance(kFortune);
    const BigInteger diamonds = Balance(CurrencyType::Diamond);
    for (const char* button : {"diamondBtn", "moneyBtn"}) {
        SellOut();
        TapSign();
        // Fills the stall while the sheet is open, so the button is pressed for a need that has
        // passed. The diamonds must stay untouched, and the coin press must not be remembered as
        // an order, or moneyBtn would be hidden next time.
        InstantRestock(kHotDogs).Grant();
        Press(button);
    }
    EXPECT_EQ(Balance(CurrencyType::Diamond), diamonds);
    SellOut();
    TapSign();
    EXPECT_TRUE(Shows("moneyBtn"));
}

using RestockRules = drive::GameTest;

TEST_F(RestockRules, WithoutAPorterThereIsNobodyToPay) {
    StallPurchase(kSalads).Grant();
    Wallet().SetNumItem(CurrencyType::Coin, 1'000'000);
    // The coins would suffice, so the refusal comes from the lack of a porter, and it has to come
    // before the payment for the balance to stay whole.
    EXPECT_FALSE(HurriedRestock(kSalads).Buy());
    EXPECT_EQ(Wallet().GetItemNum(CurrencyType::Coin), 1'000'000);
}

using Vending = drive::StallTest;

TEST_F(Vending, GoodsAreUnlockedInOrderAndPutInUntilTheMachineIsFull) {
    AreaPurchase(kejAreaId).Grant();
    Wait(4);
    SetBalance(kFortune);
    TapBuild(*Build(kejId), "ColaMachinePanel");
    // Looks the tile up at each call. Rows count from zero, so row1 is the second kind and row2
    // the third.
    const auto tile = [this](int index) { return Widget(fmt::format("row{}", index))->FindDeep("unlockObj"); };
    EXPECT_TRUE(Shows("warning_obj"));
    EXPECT_FALSE(LooksReady("itemPutOn_btn"));

    // Choosing a locked kind turns the button from putting goods in to unlocking, which is why it
    // works although the machine is full.
    Player().Tap(tile(1));
    const BigInteger price = GoodsPurchase(1).price;
    Press("itemPutOn_btn");
    EXPECT_EQ(Balance(), kFortune - price) << "a full machine can still unlock";
    EXPECT_FALSE(tile(2)->IsActive()) << "the third kind needs a bigger machine";

    // Four sales take the goods from 30 to 26 and the yield down by four times the item's selling
    // price.
    const BigInteger yield = Facilities().ColaYield();
    for (int sale = 0; sale < 4; ++sale) Facilities().BuyColaItem(1);
    EXPECT_EQ(TextOf("goodCount_text"), "26/30");
    EXPECT_EQ(Facilities().ColaYield(), yield - BigInteger(FacilityTables::GetColaMachineItem(1)->sell) * 4);
    EXPECT_EQ(TextOf("yieldCount_text"), " " + NumberConvert::ConvertBigIntegerToFloat(Facilities().ColaYield()));
    // The hold fills the four free places with the chosen kind and stops at 30. curCount_text
    // counts that kind alone, hence 4.
    Hold("itemPutOn_btn", 1.5);
    EXPECT_EQ(TextOf("goodCount_text"), "30/30");
    EXPECT_EQ(TextOf("curCount_text"), "4");
    // Kept for after the restart: the upgrade raises the room from 30 to 60 but adds no goods, so
    // their worth must read the same.
    const std::string worth = TextOf("yieldCount_text");

    Press("colaMachineUpgrade_btn");
    EXPECT_EQ(Build(kejId)->level, 1) << "the rating is too low";
    Events().TriggerEvent(EventKey::ShowTipState, 4);
    Wallet().AddItem(CurrencyType::Star, 1000);
    Press("colaMachineUpgrade_btn");
    EXPECT_FALSE(UIMgr::IsShowing(panel));

    Restart();
    Open("ColaMachinePanel");
    EXPECT_EQ(TextOf("goodCount_text"), "30/60");
    EXPECT_EQ(TextOf("curCount_text"), "4");
    EXPECT_EQ(TextOf("yieldCount_text"), worth);
    EXPECT_TRUE(tile(2)->IsActive());
}

TEST_F(Vending, ShowingLaterGoodsClicksAndOnlyUnlockedGoodsCountTheStock) {
    AreaPurchase(kejAreaId).Grant();
    Wait(4);
    const Handle<AudioSource> speaker = MusicMgr::Existing()->defaultEffectAudioSource;
    const auto clicked = [&] {
        // Takes the last clip and clears it in one step, so each call answers only for the time
        // since the call before.
        return std::exchange(speaker->clip, nullptr) == LoadAsset<AudioClip>("sounds/c_shop_tab");
    };
    speaker->clip = nullptr;
    Open("ColaMachinePanel");
    EXPECT_FALSE(clicked());
    EXPECT_TRUE(Shows("goodCount_text"));

    Player().Tap(Widget("row1")->FindDeep("unlockObj"));
    EXPECT_TRUE(clicked());
    // The chosen goods are still locked, so there is no stock to count.
    EXPECT_FALSE(Shows("goodCount_text"));

    GoodsPurchase(1).Grant();
    Do("hide ColaMachinePanel");
    Wait(0.5);
    Open("ColaMachinePanel");
    // No tile was tapped this time. With the second goods unlocked the sheet goes to them by
    // itself, and that clicks as a tap does.
    EXPECT_TRUE(clicked()) << "it opens on the second goods";
    EXPECT_TRUE(Shows("goodCount_text"));
}

TEST_F(Vending, TheButtonsWordsAreOutlinedInTheirColoursWhilePayableAndGreyWhileNot) {
    AreaPurchase(kejAreaId).Grant();
    Wait(4);
    SetBalance(kFortune);
    Open("ColaMachinePanel");
    // Sorts an outline by its channels. Grey comes first, as a faintly blue grey like 0.50, 0.50,
    // 0.55 spreads only 0.05 and would else pass for blue. A colour of 0.6, 0.4, 0.1 is yellow:
    // red leads blue by more than 0.15 and green is above blue.
    const auto tint = [this](std::string_view words) {
        const Color c = Widget(words)->Get<Text>()->outlineColor;
        if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.08f) return "grey";
        if (c.b > c.r && c.b > c.g) return "blue";
        return c.r > c.b + 0.15f && c.g > c.b ? "yellow" : "other";
    };
    ASSERT_TRUE(Shows("warning_obj"));
    EXPECT_STREQ(tint("itemPutOn_text"), "grey") << "the machine is full";
    EXPECT_STREQ(tint("colaUpgrade_text"), "grey") << "the rating is too low";

    Player().Tap(Widget("row1")->FindDeep("unlockObj"));
    EXPECT_STREQ(tint("itemPutOn_text"), "blue") << "unlocking goes on in a full machine";
    Wallet().AddItem(CurrencyType::Star, 1000);
    Wait(1.1);
    EXPECT_TRUE(LooksReady("colaMachineUpgrade_btn"));
    EXPECT_STREQ(tint("colaUpgrade_text"), "grey") << "the refresh each second leaves the outlines";
    // The purchase redraws the sheet, and only then does the upgrade's outline take up the rating
    // gained above.
    Press("itemPutOn_btn");
    EXPECT_STREQ(tint("colaUpgrade_text"), "yellow");
    EXPECT_STREQ(tint("itemPutOn_text"), "grey") << "the unlocked goods find the machine full";
}

TEST_F(Vending, OpeningItsCornerInTheSecondRestaurantPutsUpTheMoneyBubbleUnasked) {
    Travel(2);
    bool toldMachine = false;
    Object listener;
    Events().RegisterEvent(EventKey::ColaBubble, &listener, [&](const Payload&) { toldMachine = true; });
    Wallet().AddItem(CurrencyType::Star, 1000);
    SetBalance(kFortune);
    BuildUpgradeMgr::Instance().ShowUnlockAreaUI(kejAreaId, BuildAreaMgr::kArea);
    panel = "AreaUnlockPanel";
    // Writes through the reference it gets, so income is already waiting before the machine is
    // there.
    Facilities().ColaIncome() = 40;
    Press("build_btn");
    ASSERT_EQ(Build(kejId)->level, 1);
    // No ColaBubble event was sent, so the machine has to find the waiting income by itself;
    // GainGold succeeds below only if it did.
    EXPECT_FALSE(toldMachine);
    Wait(1);
    EXPECT_TRUE(scene::ColaMachine::instance->GainGold());
}

TEST_F(Vending, OpeningItsCornerKeepsAMachineThatWasBuiltAndRaisedBefore) {
    // The scene may offer the machine as a stall before its corner is open; nothing sells it so.
    EXPECT_FALSE(StallPurchase(kejId).IsOffered());
    // Raised to level 2 while its area is still closed. Opening the area must not set it back to
    // the level a new machine gets, and the restart shows that the save agrees.
    BuildMgr::UpgradeBuilding(kejId, 2);
    AreaPurchase(kejAreaId).Grant();
    EXPECT_EQ(Build(kejId)->level, 2);
    Restart();
    EXPECT_EQ(Build(kejId)->level, 2);
}

}  // namespace
}  // namespace screens
