/*
 * Lists the tray lines with the chosen line's figures, its stage bar and its upgrade. Two levels
 * are at work: the building's level picks the icon, name and description, while the upgrade level
 * in the facility record picks the figures, bar and badge. Choosing a line sets the bar directly,
 * and an upgrade sweeps it.
 */
#include "screens/facilities/rooms/buffet_panel.h"

#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"

namespace screens {

using namespace economy;

void BuffetPanel::Bind(Fields& fields) {
    ItemListPanel::Bind(fields);
    BIND(curLevel_text, timeValue_text, moodValue_text, progressImgObj);
}

Purchase BuffetPanel::OfferFor(int index) const {
    return BuffetUpgrade(index);
}

// Its record is made the first time it is drawn or chosen, from its building's level.
int BuffetPanel::LevelOf(int index) const {
    const BuildDataModel& line = *builds.at(index);
    return Facilities().GetData(line.id, index, areaId, line.level).curLevel;
}

ItemState BuffetPanel::StateOf(int index) const {
    const BuildDataModel& line = *builds.at(index);
    const int level = LevelOf(index);
    // The badge is the stage, rounded up: with a levelCtrl of 10, level 0 gives 0, levels 1 to 10
    // give 1 and level 11 gives 2.
    return {.icon = BuildIcon(FacilityTables::GetBuffetBase(line.id, line.level)->asset),
            .level = level,
            .maxLevel = APPConst::maxBuffetLevel,
            .badge = (level + levelCtrl - 1) / levelCtrl};
}

void BuffetPanel::SwitchItem() {
    ItemListPanel::SwitchItem();
    // Without this the bar would still show the line chosen before.
    progressImgObj->Set(StageProgress(LevelOf(grid->Index())));
}

void BuffetPanel::ShowItem() {
    const int level = LevelOf(grid->Index());
    const auto& base = *FacilityTables::GetBuffetBase(Chosen().id, Chosen().level);
    // The figures go by the line's place in the list, not by its build id as the name does.
    const auto& row = *FacilityTables::GetBuffetUpData(grid->Index(), level);
    ShowName(base.name, base.desc);
    timeValue_text->SetText(Figure("{0}s", "(+{0}s)", row.ratio));
    moodValue_text->SetText(Figure("+{0}", "(+{0})", row.moodValue));
    // A line at level 0 has no progress to show, so both the bar and the level text go.
    progressImgObj->node->SetActive(level > 0);
    curLevel_text->SetText(level > 0 ? Format("Lv.{0}", level) : "");
    if (EndsStage(level)) offer->SetVerb(LanguageMgr::GetTranstion(4, 8));
}

void BuffetPanel::Upgrade() {
    ItemListPanel::Upgrade();
    const int level = LevelOf(grid->Index());
    progressImgObj->Sweep(StageProgress(level));
    // A held button lets go at the end of a stage, so the next one takes a new press.
    if (EndsStage(level)) offer->EndHold();
}

void BuffetPanel::UpdateTopInfo() {
    value1_text->SetText(PerMinute(Facilities().GetBuffetRatio()));
}

}  // namespace screens
