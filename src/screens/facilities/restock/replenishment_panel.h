// Opens from the sign over a stall that has run out: coins hurry the porter, diamonds fill the stall at once.
#pragma once

#include <set>

#include "economy/purchases/purchase.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Text;
}
namespace framework {
class ButtonExtend;
}

namespace screens {

struct ReplenishmentPanelData : UIDataBase {
    int id = 0;
};

class ReplenishmentPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    /// The stall's sign has gone, so it may order again.
    void RemoveStallId(int stallId) { needAccelerateStallId.erase(stallId); }

private:
    void ShowAllText();
    void MoneyReplenishment();
    /// Pays the coins and orders the hurried restock.
    void Replenishment();
    void DiamondReplenishment();

    Handle<Text> mainDesc_text, otherDesc_text, diamondCount_text, moneyCount_text;
    Handle<ButtonExtend> diamondBtn, moneyBtn;
    int id = 0;
    /// Kept from the opening, so that the price paid is the price shown.
    economy::Purchase hurry;
    /// The stalls whose porter is on the way.
    std::set<int> needAccelerateStallId;
};

}  // namespace screens
