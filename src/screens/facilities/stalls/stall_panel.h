// The sheets of a stall and of the bar: their page, and the staff on the second tab.
#pragma once

#include "screens/facilities/panel_data.h"
#include "screens/facilities/shell/facility_panel.h"

namespace screens {

class StallInterface;

class StallPanel : public FacilityPanel {
public:
    void Bind(Fields& fields) override;

protected:
    std::optional<int> TakePayload(const PanelPayload& payload) override;
    void InitInterface() override;
    void OnFacilityPage() override;
    void RefreshButton() override;
    void RefreshGiftBox() override;

private:
    std::shared_ptr<StallPanelData> mPanelData;
    /// The two tabs' titles.
    Handle<Text> Stall_text, Staff_text;
    Handle<StallInterface> stall;
};

/// The same sheet round a BarInterface.
class BarPanel : public StallPanel {};

}  // namespace screens
