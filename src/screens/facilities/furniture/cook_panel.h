// The kitchen's page among the areas that ChairPanel leafs through. It shows the appliances and sells nothing.
#pragma once

#include "screens/facilities/furniture/area_browser_panel.h"

namespace screens {

class CookPanel : public AreaBrowserPanel {
public:
    void OnShow(const PanelPayload& payload) override { Open(payload, mPanelData); }

private:
    ItemState StateOf(int index) const override;
    /// None for an appliance that the table lacks.
    config::RowPtr<config::KitchenLevel_Property> GetKitchenByIndex(int index) const;
    void ShowItem() override;

    std::shared_ptr<CookPanelData> mPanelData;
};

}  // namespace screens
