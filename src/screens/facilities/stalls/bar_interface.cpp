/*
 * Adapts the stall page to the bar: the third row sells serving time, and a new drink has its own
 * animation and starts the food bar from empty. Several steps run StallInterface's version and add
 * to it. In the third row a tap goes to UpgradeTimeBtn, and a purchase that succeeds comes back
 * through UpgradeTime.
 */
#include "screens/facilities/stalls/bar_interface.h"

#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/particles.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"

namespace screens {

using namespace economy;

void BarInterface::Bind(Fields& fields) {
    StallInterface::Bind(fields);
    BIND(timeCount, timeRing, lastStagePower, value2_text);
}

FoodBaseInfo BarInterface::UpdatePowerAndPrice() {
    const FoodBaseInfo dish = StallInterface::UpdatePowerAndPrice();
    const bool isTop = foodLevel == maxFoodLevel;
    // The text is filled only at the top level, since its node is hidden below that.
    if (isTop) value2_text->SetText(Format("{0}", FacilityTables::GetStallLevel(id, foodLevel)->occupyPower));
    lastStagePower->SetActive(isTop);
    return dish;
}

void BarInterface::ShowNextPrice() {
    if (levelCtrl == foodLevel) return StallInterface::ShowNextPrice();
    Next_text->SetText(LanguageMgr::GetTranstion(4, 13));
    next_text->SetText("+" +
                       NumberConvert::ConvertBigIntegerToFloat(FacilityTables::GetStallLevel(id, foodLevel)->FoodSell));
}

void BarInterface::OnFoodPaid(bool isMilestone) {
    if (!isMilestone) return foodUpFX->Play();
    // At the top building level the bar can't grow any more, so a milestone plays nothing here.
    if (level >= kTopBuildLevel) return;
    ShowNewDrink();
    PlayCGradientEff();
}

void BarInterface::UpgradeFoodByBenefit(const config::StallLevel_PropertyBase& stall) {
    // The stage counts as passed once the food level is one above its last: with a FoodMaxLevel of
    // 24, the drink is shown at level 25.
    if (stall.FoodMaxLevel == Facilities().GetLevel(id) - 1 && level < kTopBuildLevel) ShowNewDrink();
    foodUpFX->Play();
    UpgradeFood();
}

void BarInterface::ShowNewDrink() {
    PlayFoodAnim();
    foodBar->Set(0);
}

void BarInterface::UpgradeFood() {
    StallInterface::UpgradeFood();
    Pulse(next_text);
}

// No pop-up brings the picture, so the page puts it up itself.
void BarInterface::OnNewDish() {
    Icon_img->SetSprite(DishAt(id, foodLevel).Icon());
}

void BarInterface::UpgradeTakeMealBtn() {
    const int capacityNeedPower = CapacityUpgrade(id).power;
    const int allUsedPower = Facilities().AllUsedPower();
    const int remainPower = Wallet().GetMaxPower() - allUsedPower;
    // These figures only go to the log; the purchase is left to StallInterface.
    LogInfo(Format(" capacityNeedPower:   {0}    remainPower: {1}    ", capacityNeedPower, remainPower));
    StallInterface::UpgradeTakeMealBtn();
}

void BarInterface::SellThirdRow() {
    thirdOffer->Sell(BarTimeUpgrade, [this] { UpgradeTime(); });
    // Taps and repeats go through UpgradeTimeBtn, which calls Buy; UpgradeTime runs only after a
    // purchase.
    thirdOffer->TakeTaps([this] { UpgradeTimeBtn(); });
}

void BarInterface::ShowThirdRow() {
    timeRing->Set(ShowTime());
}

void BarInterface::UpgradeTimeBtn() {
    thirdOffer->Buy();
}

void BarInterface::UpgradeTime() {
    ShowRows();
    // ShowTime writes the new seconds and gives the share, which is swept to here but set at once
    // when the page is filled.
    timeRing->Sweep(ShowTime());
}

float BarInterface::ShowTime() {
    const int timeLevel = Facilities().GetData(id).timeLevel;
    timeCount->SetText(Format("{0}s", FacilityTables::GetBarTakeTime(id, timeLevel)->time));
    // The casts keep the fraction, which whole numbers would cut to 0: level 3 of 10 gives 0.3,
    // and level 10 a full ring.
    return static_cast<float>(timeLevel) / static_cast<float>(config::BarTakeTime_DataBase::GetArrayLenth());
}

}  // namespace screens
