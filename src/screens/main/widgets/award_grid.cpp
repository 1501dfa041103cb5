/*
 * Fills reward cells with a picture and an amount, and matches a list of rewards to a fixed row of
 * cells.
 */
#include "screens/main/widgets/award_grid.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "scene/helpers/scene_effects.h"

namespace screens {

void AwardGrid::Bind(Fields& fields) {
    BIND(icon, numText);
}

void AwardGrid::BuildData(const economy::AwardData& aD) {
    scene::LocalCommonUtil::SetAward(icon, numText, aD);
    node->SetActive(true);
}

void ShowAward(std::span<const Handle<AwardGrid>> grids, std::span<const economy::AwardData> data) {
    // The cells set the count: with three cells, two rewards hide the third, and five rewards show
    // the first three.
    for (std::size_t i = 0; i < grids.size(); ++i) {
        i < data.size() ? grids[i]->BuildData(data[i]) : grids[i]->node->SetActive(false);
    }
}

}  // namespace screens
