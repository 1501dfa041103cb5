/*
 * Ties a grid of an area's items to the offer that sells the next level of the chosen one. The
 * grid pulls each tile's state through StateOf and OfferFor, and a choice comes back through
 * SwitchItem, which redraws the sheet and moves the camera. A purchase comes back through Upgrade.
 * All of them look items up in `builds` by index, so InitInterface fills that list before it
 * starts the grid.
 */
#include "screens/facilities/rooms/item_list_panel.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "screens/facilities/shell/offer_view.h"

namespace screens {

using economy::BuildUpgradeMgr;

void ItemListPanel::Bind(Fields& fields) {
    FacilityPanel::Bind(fields);
    BIND(grid, offer, value1_text, Icon_img, name_text, desc_text, kind_text);
    BIND_OPTIONAL(lock_obj);
}

void ItemListPanel::OnInit() {
    FacilityPanel::OnInit();
    // Called again for each tile at every refill, so a tile's mark follows the offer as it stands
    // at that moment.
    grid->describe = [this](int index) {
        ItemState state = StateOf(index);
        state.isReady = OfferFor(index).IsReady();
        return state;
    };
    grid->onChosen.Add(this, &ItemListPanel::SwitchItem);
    // The source reads the grid's index at each call, so the offer follows the choice without
    // another Sell.
    offer->Sell([this] { return OfferFor(grid->Index()); }, [this] { Upgrade(); });
    offer->TakeTaps([this] { UpgradeBtn(); });
}

void ItemListPanel::InitInterface() {
    builds = BuildUpgradeMgr::GetOrderBuilds(areaId);
    // Nothing is for sale in a locked area, which must not read as the top level.
    offer->node->SetActive(economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(areaId));
    // Init raises onChosen, which runs SwitchItem and reads the chosen entry, so `builds` has to
    // be filled by now.
    grid->Init(std::ssize(builds), OpeningIndex());
}

// Looks for the exact id and position first, then for the id at any position, and falls back to 0.
// With {7, 2} to open on and entries (5, 1), (7, 1), (7, 3), the first search fails and the second
// gives index 1.
int ItemListPanel::OpeningIndex() const {
    const auto [id, pos] = openOn;
    const auto isIt = [id](const economy::BuildRef& item) { return item->id == id; };
    auto found = std::ranges::find_if(builds, [&](const economy::BuildRef& item) {
        return isIt(item) && (pos == economy::kWholeBuild || item->pos == pos);
    });
    if (found == builds.end()) found = std::ranges::find_if(builds, isIt);
    return found == builds.end() ? 0 : static_cast<int>(found - builds.begin());
}

void ItemListPanel::SwitchItem() {
    UpdateUI();
    FocusCamera(BuildUpgradeMgr::GetPositionById(Chosen()));
    Highlight();
}

void ItemListPanel::UpgradeBtn() {
    offer->Buy();
}

void ItemListPanel::Upgrade() {
    // The entries of a building with several positions are copies.
    builds = BuildUpgradeMgr::GetOrderBuilds(areaId);
    // The index has not moved, so Chosen() now finds the same place in the new list, with its new
    // level.
    UpdateUI();
    grid->RefreshMarkStatus();
}

void ItemListPanel::RefreshButton() {
    offer->RefreshButton();
    grid->RefreshMarkStatus();
}

void ItemListPanel::UpdateUI() {
    const bool isBuilt = Chosen().level > 0;
    SetIconSprite();
    if (lock_obj) lock_obj->SetActive(!isBuilt);
    offer->SetVerb(LanguageMgr::GetTranstion(4, isBuilt ? 6 : 7));
    offer->Show();
    ShowItem();
    UpdateTopInfo();
}

void ItemListPanel::SetIconSprite() {
    Icon_img->SetSprite(StateOf(grid->Index()).icon);
}

void ItemListPanel::ShowName(const config::Ints& name, const config::Ints& desc) {
    const bool isBuilt = Chosen().level > 0;
    const auto& general = *economy::BuildMgr::GetBuildInital_Property(Chosen().id);
    name_text->SetText(LanguageMgr::GetTranstion(isBuilt ? name : general.BuildComName));
    desc_text->SetText(LanguageMgr::GetTranstion(isBuilt ? desc : general.BuildComDesc));
    // An item not yet built already goes by its general name, so the kind equals the name here and
    // its label is hidden.
    ShowKind(*kind_text, general.BuildComName, name_text->GetText());
}

std::string ItemListPanel::Figure(std::string_view builtPattern, std::string_view promisedPattern, float value) const {
    return Format(Chosen().level > 0 ? builtPattern : promisedPattern, value);
}

void ItemListPanel::Highlight() const {
    BuildUpgradeMgr::PlayCGradientEffByType(Chosen());
}

}  // namespace screens
