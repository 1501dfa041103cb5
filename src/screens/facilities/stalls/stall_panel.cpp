#include "screens/facilities/stalls/stall_panel.h"

#include "economy/builds/build_mgr.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "screens/facilities/stalls/stall_interface.h"

namespace screens {

using economy::BuildMgr;

void StallPanel::Bind(Fields& fields) {
    FacilityPanel::Bind(fields);
    BIND(Stall_text, Staff_text, stall);
}

std::optional<int> StallPanel::TakePayload(const PanelPayload& payload) {
    payload.StoreIn(mPanelData);
    if (const auto bar = payload.As<BarPanelData>()) mPanelData = bar;
    // Merely reading the levels of a stall that isn't built would give it places.
    if (!mPanelData || BuildMgr::GetUserBuildLevelById(mPanelData->id) <= 0) return std::nullopt;
    const auto stallFood = config::StallFood_DataBase::GetPropertyByID(mPanelData->id);
    if (!stallFood) return std::nullopt;
    stall->Init(mPanelData->id, mPanelData->level, mPanelData->pos, *stallFood);
    return mPanelData->unlockAreaId;
}

void StallPanel::InitInterface() {
    Stall_text->SetText(LanguageMgr::GetTranstion(BuildMgr::GetStallFoodTable(mPanelData->id)->title));
    Staff_text->SetText(LanguageMgr::GetTranstion(13, 2));
    targetPoint = stall->StallPosition();
    stall->PlayCGradientEff();
}

// Stock, coins and power all move on while the staff tab is open.
void StallPanel::OnFacilityPage() {
    stall->InitInterface();
}

void StallPanel::RefreshButton() {
    stall->RefreshButton();
}

void StallPanel::RefreshGiftBox() {
    stall->RefreshGiftBox();
}

}  // namespace screens
