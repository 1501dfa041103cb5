// A facility panel that lists an area's items and sells the next level of the chosen one.
#pragma once

#include "economy/builds/build_mgr.h"
#include "economy/purchases/purchase.h"
#include "screens/facilities/shell/facility_panel.h"
#include "screens/facilities/shell/item_grid.h"

namespace screens {

class OfferView;

class ItemListPanel : public FacilityPanel {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;

protected:
    virtual economy::Purchase OfferFor(int index) const = 0;
    /// All but `isReady`.
    virtual ItemState StateOf(int index) const = 0;
    /// What only this kind of panel says of the chosen item.
    virtual void ShowItem() = 0;
    /// The figure for the whole area.
    virtual void UpdateTopInfo() = 0;
    /// A tile was tapped, or chosen again.
    virtual void SwitchItem();
    /// The upgrade button, tapped or held: the offer tests what it waits for, pays and upgrades, or says what is
    /// missing. Building an appliance tells the cooks.
    void UpgradeBtn();
    /// The chosen item's next level has been paid for.
    virtual void Upgrade();

    void InitInterface() override;
    void RefreshButton() override;

    /// TakePayload for a list, which also keeps the item to open on.
    template <class Data>
    std::optional<int> ListOf(const PanelPayload& payload, std::shared_ptr<Data>& stored) {
        const std::optional<int> area = AreaOf(payload, stored);
        if (stored) openOn = {stored->buildId, stored->pos};
        return area;
    }

    const BuildDataModel& Chosen() const { return *builds.at(grid->Index()); }
    /// Until it is built, an item goes by its building's general name instead.
    void ShowName(const config::Ints& name, const config::Ints& desc);
    /// A figure that is only promised stands in brackets.
    std::string Figure(std::string_view builtPattern, std::string_view promisedPattern, float value) const;
    void Highlight() const;

    economy::Builds builds;
    Handle<ItemGrid> grid;
    Handle<OfferView> offer;
    Handle<Text> value1_text;

private:
    void UpdateUI();
    /// The chosen tile's picture, large.
    void SetIconSprite();
    /// The entry of `openOn`, or the first.
    int OpeningIndex() const;

    /// A build's id and position, as a payload names them.
    std::pair<int, int> openOn{0, economy::kWholeBuild};

    Handle<Image> Icon_img;
    /// Over an item not yet built: the dining areas' RepastLock_obj. The toilets have none.
    Handle<Node> lock_obj;
    Handle<Text> name_text, desc_text, kind_text;
};

}  // namespace screens
