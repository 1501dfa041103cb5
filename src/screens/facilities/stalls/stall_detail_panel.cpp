/*
 * Fills a stall's menu: an item for each dish with its lock and price, then four figures under
 * their names. InitDetailInfo copies the state into the texts and keeps nothing, so a later level
 * shows only after another call.
 */
#include "screens/facilities/stalls/stall_detail_panel.h"

#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "screens/facilities/stalls/dishes.h"

namespace screens {

using namespace economy;
using NumberConvert::ConvertBigIntegerToFloat;

void StallDetailItem::Bind(Fields& fields) {
    BIND(level, sell, dishName, icon, lockObj, lockColor, unlockColor);
}

void StallDetailItem::BindData(const FoodBaseInfo& dish, int curLevel) {
    // A dish opens on its own level: one that comes at 25 is locked at 24 and open at 25.
    const bool isLocked = curLevel < dish.level;
    level->SetText(Format("Lv.{0}", dish.level));
    level->color = isLocked ? lockColor : unlockColor;
    sell->SetText((dish.level > 1 ? "+" : "") + ConvertBigIntegerToFloat(dish.sell));
    dishName->SetText(LanguageMgr::GetTranstion(dish.name));
    icon->SetSprite(dish.Icon());
    lockObj->SetActive(isLocked);
}

// The menu's backdrop is its `background`, and the box that grows and shrinks its `anim`.
void StallDetailPanel::Bind(Fields& fields) {
    BindBox(fields, "background", "anim");
    BIND(title, names, counts, items);
}

void StallDetailPanel::InitDetailInfo(int id, int level, const UIData& data) {
    const int foodLevel = data.curLevel;
    title->SetText(LanguageMgr::GetTranstion(config::StallFood_DataBase::GetPropertyByID(id)->title));
    const std::vector<FoodBaseInfo> dishes = GetStallAllInfo(id);
    // The layout's items set the count, and `at` throws if the table has fewer dishes than that.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->BindData(dishes.at(i), foodLevel);

    // The bar shows its seats where a stall shows its stock, so both the name and the figure
    // depend on this.
    const bool isBar = id == APPConst::btId;
    names.at(0)->SetText(LanguageMgr::GetTranstion(11, 15));
    names.at(1)->SetText(LanguageMgr::GetTranstion(11, 16));
    names.at(2)->SetText(isBar ? LanguageMgr::GetTranstion(12, 12) : LanguageMgr::GetTranstion(11, 17));
    names.at(3)->SetText(LanguageMgr::GetTranstion(11, 18));
    counts.at(0)->SetText(ConvertBigIntegerToFloat(FacilityTables::GetFoodSell(id, foodLevel)));
    // The serving time goes by the building's level, while the price and the power go by the food
    // level.
    counts.at(1)->SetText(Format("{0}s", FacilityTables::GetStallTimeProperty(id, level)->time));
    counts.at(2)->SetText(
        FormatNumber(isBar ? Facilities().GetBarSeats(id) : BuildDataMgr::Instance().GetStockeNum(id)));
    // Negated to show a cost: an `occupyPower` of 5 is passed on as -5.
    counts.at(3)->SetText(FormatNumber(-DishAt(id, foodLevel).occupyPower));
}

}  // namespace screens
