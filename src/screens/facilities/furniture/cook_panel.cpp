/*
 * Draws the grid of kitchen appliances and the details of the chosen one, both from the table row
 * for a build's id and present level. A missing row leaves the grid item without an icon and hides
 * the details.
 */
#include "screens/facilities/furniture/cook_panel.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace screens {

using economy::BuildMgr;

config::RowPtr<config::KitchenLevel_Property> CookPanel::GetKitchenByIndex(int index) const {
    return BuildMgr::GetKitchenPropertyByIdAndLevel(builds.at(index)->id, builds.at(index)->level);
}

ItemState CookPanel::StateOf(int index) const {
    const BuildDataModel& item = *builds.at(index);
    const auto row = GetKitchenByIndex(index);
    // The level is given twice because the badge shows it too.
    return {row ? BuildIcon(row->Icon) : nullptr, item.level, economy::kTopBuildLevel, item.level};
}

void CookPanel::ShowItem() {
    const auto row = GetKitchenByIndex(grid->Index());
    details->SetActive(row != nullptr);
    if (!row) return;
    Icon_img->SetSprite(BuildIcon(row->Icon));
    curLevel_text->SetText(Format("LV.{0}", Chosen().level));
    ShowText(row->Name, row->Intro);
    Highlight();
}

}  // namespace screens
