// Shows a list of rewards, and grants them as it opens.
#pragma once

#include "economy/wallet/item_props_manager.h"
#include "framework/panels/ui_base.h"

namespace screens {

class AwardGrid;

struct ComRewardPanelData : UIDataBase {
    std::vector<economy::AwardData> awardData;
};

class ComRewardPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    /// Claiming is the only way out.
    Handle<Button> ClosingButton() const override { return getBtn; }

private:
    Handle<Button> getBtn;
    std::vector<Handle<AwardGrid>> awardGrids;
};

}  // namespace screens
