// The gift box's dialog: an upgrade for a few diamonds and all the coins that the player has.
#pragma once

#include "engine/core/big_integer.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Text;
}

namespace screens {

struct BenefitPanelData : UIDataBase {
    /// The upgrade's price.
    BigInteger benefit;
    /// Carries the upgrade out, unpaid.
    Action action;
};

class BenefitPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

private:
    void Ensure();
    void DealWithAction(const BenefitPanelData& data);
    /// The offer lapses once the coins are no longer near the price.
    void CloseBenefitPanel();

    std::shared_ptr<BenefitPanelData> mPanelData;
    Handle<Text> lackOfmoney_text, remainTimes_text, diamond_text;
    Handle<Button> ensure_btn;
    /// Diamonds to pay.
    int diaCount = 0;
};

}  // namespace screens
