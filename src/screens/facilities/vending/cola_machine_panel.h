// The vending machine's sheet: unlocking goods, putting them in one by one, and a bigger machine.
#pragma once

#include "engine/assets/asset.h"
#include "screens/facilities/panel_data.h"

namespace engine {
class Image;
class Particles;
class Text;
class VirtualList;
struct Sprite;
}  // namespace engine

namespace screens {

class OfferView;

class ColaMachinePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

private:
    void ShowAll();
    /// Which goods may be unlocked next.
    void CaculateInfo();
    /// After a sale, since the counts follow the stock.
    void UpdatePutOnBtn() { ShowAll(); }
    void ShowColaMachineInfo();
    void ShowImageAndText();
    void UpdateItem(int item, Handle<Node> row);
    void SwitchItem(int item);
    AssetRef<Sprite> IconOf(int item) const;
    void RefreshButtonStatus();
    /// The put-in button, and the outlines of both buttons' words, which the refresh each second leaves alone.
    void SpendMoneyBtnStatus();
    void PutOnGoods();
    void UpgradeColaMachine();

    Handle<Text> title1_text, yield_text, yieldCount_text, limit_text, level_text;
    Handle<Text> profit_text;
    /// The words of the put-in button and of the machine's, whose outlines go grey while they can't be paid.
    Handle<Text> textOutline, textOutline2;
    Color buleColor, yellowColor, grayColor;
    Handle<Text> itemName_text, itemDesc_text, coin_text, curCount_text, goodCount_text;
    Handle<Image> icon_img, stock_img;
    Handle<Node> warning_obj, count_obj;
    Handle<OfferView> goodsOffer, machineOffer;
    Handle<VirtualList> infinity;
    Handle<Particles> unlockFx;
    /// Stands for goods that aren't unlocked yet.
    AssetRef<Sprite> defaultSprite;

    /// The chosen goods, by their place in the saved list, and the goods chosen before, which each showing takes to be
    /// the first.
    int index = 0, lastIndex = 0;
    /// The goods that may be unlocked now, or -1.
    int canUnlockIndex = -1;
};

}  // namespace screens
