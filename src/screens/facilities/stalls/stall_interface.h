// A stall's page. Its third row is the stock, and each new dish gets a pop-up.
#pragma once

#include "screens/facilities/stalls/counter_page.h"

namespace screens {

class StallInterface : public CounterPage {
public:
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    economy::Purchase ThirdRowOffer() const override;
    void ShowThirdRow() override;
    void OnThirdRowRaised() override { UpgradeInventory(); }
    void OnNewDish() override;
    void OnBuildingRaised() override;

private:
    void UpgradeInventory();
    void UpdateStallInventory(int stallId);
    /// Gives the share of the capacity that is in stock.
    float ShowStock();

    Handle<Image> cycle_img;
    Handle<Text> inventText;
    Handle<Node> warnObj;
    Handle<Particles> FX;
};

}  // namespace screens
