#include "screens/facilities/stalls/bar_interface.h"

#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/stalls/dishes.h"

namespace screens {

using namespace economy;

void BarInterface::Bind(Fields& fields) {
    CounterPage::Bind(fields);
    BIND(timeCount, timeRing);
}

Purchase BarInterface::ThirdRowOffer() const {
    return BarTimeUpgrade();
}

void BarInterface::ShowThirdRow() {
    timeRing->Set(ShowTime());
}

void BarInterface::UpgradeTime() {
    timeRing->Sweep(ShowTime());
}

float BarInterface::ShowTime() {
    const int timeLevel = Facilities().GetData(id).timeLevel;
    timeCount->SetText(Format("{0}s", FacilityTables::GetBarTakeTime(id, timeLevel)->time));
    return static_cast<float>(timeLevel) / static_cast<float>(config::BarTakeTime_DataBase::GetArrayLenth());
}

void BarInterface::ShowNextPrice() {
    if (IsMilestone(id, FoodLevel())) return CounterPage::ShowNextPrice();
    Next_text->SetText(LanguageMgr::GetTranstion(4, 13));
    next_text->SetText(
        "+" + NumberConvert::ConvertBigIntegerToFloat(FacilityTables::GetStallLevel(id, FoodLevel())->FoodSell));
}

void BarInterface::OnNewDish() {
    ShowDishIcon();
    PlayFoodAnim();
    PlayCGradientEff();
}

}  // namespace screens
