// The shop's page of diamonds, with a free gift every 24 hours.
#pragma once

#include "services/shop/game_mall_panel.h"

namespace engine {
class Text;
}

namespace services {

class DailyGiftItem : public Component {
public:
    static constexpr const char* DailyGiftKey = "DailyGiftTimeSign";

    void Bind(Fields& fields) override;

    static bool IsCollectable();
    /// Shows the two buttons, or that it has been collected.
    void HandleDailyGift();

    Handle<Button> GetRewardBtn, GetDoubleBtn;
    Handle<Node> HasGet;
    /// The number on offer, which goes with the buttons.
    Handle<Node> amount;
    /// Pays, double or not.
    std::function<void(bool)> HandleGetReward;

protected:
    void OnWake() override;
    void OnEnable() override { HandleDailyGift(); }

    /// 1 collects, 0 collects double.
    void DailyGiftBtnClick(int index);
    void AdReward();
};

class DiamondPanel : public SwitchPanelBase {
public:
    void Bind(Fields& fields) override;

    Handle<DailyGiftItem> DailyGift;
    /// What each button pays.
    Handle<Text> amount_text, doubleAmount_text;

protected:
    void OnEnable() override;
};

}  // namespace services
