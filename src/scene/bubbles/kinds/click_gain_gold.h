// Money that waits over a waiter or the vending machine until it is tapped. Its owner keeps it for good.
#pragma once

#include "engine/core/big_integer.h"
#include "scene/bubbles/fly_bb_base.h"

namespace engine {
class Text;
}

namespace scene {

class ClickGainGold : public FlyBBBase {
public:
    void Bind(Fields& fields) override;

    /// Pays out what waits, times `rate`.
    virtual void GainGold(float rate);
    /// Also saves it under Id.
    virtual void SetGold(const BigInteger& value);
    const BigInteger& GoldNum() const { return goldNum; }
    /// With the goods left in the vending machine.
    void SetBubbleStatus(int count);
    bool GetGameObjectActive() const { return obtainMoney->IsActive(); }

    /// A staff id, or the vending machine's.
    int Id = 0;
    /// After a collection.
    Signal<> click;

    Handle<Node> obtainMoney, btnObj;
    /// The vending machine's alone.
    Handle<Node> stockout;
    Handle<Text> moneyNum;
    Handle<Button> button;

protected:
    bool StaysClearOfButtons() const override { return true; }
    void OnWake() override;
    void OnEnable() override;

private:
    void ShowStockout(int goods);

    BigInteger goldNum;
};

}  // namespace scene
