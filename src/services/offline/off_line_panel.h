// Welcomes the player back and pays the offline income, once, single or double.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Text;
}

namespace services {

struct OffLinePanelData : UIDataBase {
    /// Already capped.
    int minute = 0;
};

class OffLinePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    /// It greets the player back, whatever the hand was doing as the game came back.
    bool ComesUnasked() const override { return true; }

    Handle<Text> time_text, coinCount_text, offlineRate;
    /// What the double button pays.
    Handle<Text> doubleCount_text;
    /// Double, and single.
    Handle<Button> obtain_Btn, colse_btn;
    /// The single payout.
    std::int64_t coinCount = 0;

private:
    void GetOfflineAward(int minute);
    void AdReward();
    void GetCurrentry(int rate);
    void EnableButtons(bool enabled);

    std::shared_ptr<OffLinePanelData> mPanelData;
};

}  // namespace services
