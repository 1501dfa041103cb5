/*
 * Pays out a list of rewards when the panel opens and shows them in its cells, so the button
 * merely plays a sound and closes.
 */
#include "screens/main/widgets/com_reward_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "screens/main/widgets/award_grid.h"

namespace screens {

void ComRewardPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(getBtn, awardGrids);
}

void ComRewardPanel::OnInit() {
    getBtn->onClick.Add(this, [this] {
        PlaySound("g_collect_win_push");
        Close();
    });
}

void ComRewardPanel::OnShow(const PanelPayload& payload) {
    // The last list isn't kept: it would be paid twice.
    const auto data = payload.As<ComRewardPanelData>();
    if (!data) return Close();
    ShowAward(awardGrids, data->awardData);
    // Pays the whole list, including rewards for which there was no cell.
    for (const economy::AwardData& award : data->awardData) economy::Wallet().AddItem(award.id, award.num);
}

}  // namespace screens
