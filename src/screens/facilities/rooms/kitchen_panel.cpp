/*
 * Fills the item list with the kitchen's appliances: an index into `builds` becomes an offer, a
 * tile and, for the chosen one, its level and power, read from the table row for its id and level.
 */
#include "screens/facilities/rooms/kitchen_panel.h"

#include "economy/facilities/facility_tables.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"

namespace screens {

using namespace economy;

void KitchenPanel::Bind(Fields& fields) {
    ItemListPanel::Bind(fields);
    BIND(curTableNum_text, nowPower_text);
}

Purchase KitchenPanel::OfferFor(int index) const {
    return KitchenUpgrade(index);
}

ItemState KitchenPanel::StateOf(int index) const {
    const BuildDataModel& item = *builds.at(index);
    return {BuildIcon(FacilityTables::GetKitchen(item.id, item.level)->Icon), item.level, kTopBuildLevel, item.level};
}

void KitchenPanel::ShowItem() {
    const auto& row = *FacilityTables::GetKitchen(Chosen().id, Chosen().level);
    ShowUnlockInfo(row);
    ShowComInfo();
}

void KitchenPanel::ShowComInfo() {
    curTableNum_text->SetText(Format("{0}/{1}", Chosen().level, kTopBuildLevel));
}

void KitchenPanel::ShowUnlockInfo(const config::KitchenLevel_Property& row) {
    const int id = Chosen().id, level = Chosen().level;
    ShowName(row.Name, row.Intro);
    // An unbuilt item counts as making nothing, so its gain is the whole power of level 1. With 20
    // at level 1 and 35 at level 2, it shows just +20, and once built it shows 20 and +15.
    const int curLevelPower = level > 0 ? row.power : 0;
    std::string power = level > 0 ? std::to_string(curLevelPower) : "";
    // The top level has no next row to look up, so it shows its power alone.
    if (level < kTopBuildLevel) {
        const int gain = FacilityTables::GetKitchen(id, level + 1)->power - curLevelPower;
        power += Format("<color=#519f87>（+{0}）</color>", gain);
    }
    nowPower_text->SetText(power);
}

void KitchenPanel::UpdateTopInfo() {
    value1_text->SetText(std::to_string(Wallet().GetMaxPower()));
}

}  // namespace screens
