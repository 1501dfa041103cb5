/*
 * Shows the stars and level it is given, then pays the stars when the player confirms. The confirm
 * button is wired to ignore taps during closing, so one showing pays once.
 */
#include "tilegame/panels/victory_panel.h"

#include "economy/wallet/item_props_manager.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"

namespace tilegame {

void VictoryPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(enter_btn, ItemNum_text, Level_text, sg);
}

void VictoryPanel::OnInit() {
    Wire(enter_btn, [this] { Enter_btnClick(); });
}

void VictoryPanel::OnShow(const PanelPayload& payload) {
    if (const auto given = payload.As<VictoryPanelData>()) mPanelData = *given;
    ItemNum_text->SetText(fmt::format("X{}", mPanelData.startNum));
    Level_text->SetText(fmt::format("LEVEL:{}", mPanelData.level));
    PlayJingle("c_win_win");
    PlayAnimation();
}

void VictoryPanel::PlayAnimation() {
    sg->Clear();
    sg->Play("animation", false);
    // Follows the single run of the first clip and loops until the panel goes.
    sg->Queue("again", true);
}

void VictoryPanel::Enter_btnClick() {
    PlayJingle("c_star_collect");
    economy::Wallet().AddItem(economy::CurrencyType::Star, mPanelData.startNum);
    // CubeGameMgr has already moved to the next level by now, so this deals that one.
    RestartLevel();
}

}  // namespace tilegame
