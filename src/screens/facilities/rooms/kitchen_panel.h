// The kitchen's panel. Its appliances make the cook power that everything else books, and wait for the rating.
#pragma once

#include "screens/facilities/panel_data.h"
#include "screens/facilities/rooms/item_list_panel.h"

namespace screens {

class KitchenPanel : public ItemListPanel {
public:
    void Bind(Fields& fields) override;

private:
    std::optional<int> TakePayload(const PanelPayload& payload) override { return ListOf(payload, mPanelData); }
    void OnFacilityPage() override { grid->Choose(grid->Index()); }
    economy::Purchase OfferFor(int index) const override;
    ItemState StateOf(int index) const override;
    void ShowItem() override;
    void UpdateTopInfo() override;
    /// Its name, and the power it makes with what the next level adds.
    void ShowUnlockInfo(const config::KitchenLevel_Property& row);
    /// Its level, always out of four.
    void ShowComInfo();

    std::shared_ptr<KitchenPanelData> mPanelData;
    Handle<Text> curTableNum_text, nowPower_text;
};

}  // namespace screens
