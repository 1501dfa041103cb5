// The panel of the tray lines. Each has forty levels, and every ten make its building grander.
#pragma once

#include "screens/facilities/panel_data.h"
#include "screens/facilities/rooms/item_list_panel.h"

namespace screens {

class LevelBar;

class BuffetPanel : public ItemListPanel {
public:
    void Bind(Fields& fields) override;

private:
    std::optional<int> TakePayload(const PanelPayload& payload) override { return ListOf(payload, mPanelData); }
    void RefreshButton() override { grid->Choose(grid->Index()); }
    economy::Purchase OfferFor(int index) const override;
    ItemState StateOf(int index) const override;
    void SwitchItem() override;
    void ShowItem() override;
    void Upgrade() override;
    void UpdateTopInfo() override;

    int LevelOf(int index) const;

    std::shared_ptr<BuffetPanelData> mPanelData;
    Handle<Text> curLevel_text, timeValue_text, moodValue_text;
    Handle<LevelBar> progressImgObj;
};

}  // namespace screens
