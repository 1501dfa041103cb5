// A stock worker who needs no request: takes one big load round the emptiest stalls. Boosts do nothing for them.
#pragma once

#include "staff/restocking/stock.h"

namespace staff {

class SuperStock : public Stock {
public:
    void ReadyMode(Handle<Node> putOnRoot) override;
    void SuperStockEvent(int stallId);

protected:
    StallRef FindRequest() override { return Controller().FindMaxUnavailableStall(); }
    float BoostFactor() const override { return 1; }
    void OnLoaded() override { residueNum = Saturate<int>(PortionsPerShift()); }
    void OnPortionAdded() override { residueNum = std::max(residueNum - 1, 0); }
    bool HasGoodsLeft() const override { return residueNum > 0; }
    void QueueLeavePath() override { QueueRoute(Aisles(), EnterPath->Child(LastOf(EnterPath))->Position()); }

private:
    /// Portions still carried.
    int residueNum = 0;
};

}  // namespace staff
