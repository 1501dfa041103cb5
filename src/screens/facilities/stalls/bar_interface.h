// The bar's page. Its third row is the serving time, and the bar itself grows with each new drink.
#pragma once

#include "screens/facilities/stalls/counter_page.h"

namespace screens {

class BarInterface : public CounterPage {
public:
    void Bind(Fields& fields) override;

protected:
    economy::Purchase ThirdRowOffer() const override;
    void ShowThirdRow() override;
    void OnThirdRowRaised() override { UpgradeTime(); }
    void ShowNextPrice() override;
    void OnNewDish() override;

private:
    void UpgradeTime();
    /// Gives the share of the time levels that is reached.
    float ShowTime();

    Handle<Text> timeCount;
    Handle<LevelBar> timeRing;
};

}  // namespace screens
