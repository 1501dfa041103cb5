// The bar's page. Its third row is the serving time, and the bar itself grows with each new drink.
#pragma once

#include "screens/facilities/stalls/stall_interface.h"

namespace screens {

class BarInterface : public StallInterface {
public:
    void Bind(Fields& fields) override;

protected:
    FoodBaseInfo UpdatePowerAndPrice() override;
    void ShowNextPrice() override;
    void OnFoodPaid(bool isMilestone) override;
    void UpgradeFoodByBenefit(const config::StallLevel_PropertyBase& stall) override;
    void UpgradeFood() override;
    void OnNewDish() override;
    void UpgradeTakeMealBtn() override;
    void SellThirdRow() override;
    void ShowThirdRow() override;

private:
    /// A new drink grows the bar while it can.
    void ShowNewDrink();
    void UpgradeTimeBtn();
    void UpgradeTime();
    /// Gives the share of the time levels that is reached.
    float ShowTime();

    Handle<Text> timeCount;
    Handle<LevelBar> timeRing;
    /// The last stage's cook power, which is shown only at the top food level.
    Handle<Node> lastStagePower;
    Handle<Text> value2_text;
};

}  // namespace screens
