// Celebrates a stall's new dish, and then flies its picture to the stall's page.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class OpacityGroup;
class Particles;
class Text;
}  // namespace engine

namespace screens {

struct FoodUpgradePopData : UIDataBase {
    int id = 0;
    int foodLevel = 0;
    /// Where the picture lands; it then shows the new dish.
    Handle<Image> foodIcon;
    /// Runs as the player closes the pop-up.
    Action action;
};

class FoodUpgradePop : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

private:
    void ShowDish();
    /// The two bursts, and the money's stamp.
    void DelayPlayFx();
    void Delay();
    void MoneyAnim();
    void FlyBack();

    std::shared_ptr<FoodUpgradePopData> mPanelData;
    Handle<Image> foodIcon_img;
    Handle<Text> foodName_text, foodDesc_text, moneyText;
    Handle<Particles> fx, fx1;
    Handle<Button> close_btn;
    Handle<OpacityGroup> group;
    Handle<Node> moneyAnim;
    Vec3 initPos{0};
    Timeline show;
};

}  // namespace screens
