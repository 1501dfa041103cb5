// Sells one of the tile game's tools for coins.
#pragma once

#include "engine/core/big_integer.h"
#include "tilegame/panels/cube_side_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tilegame {

struct ItemBuyPanelData : UIDataBase {
    int itemId = 0;
};

class ItemBuyPanel : public CubeSidePanel {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

    Handle<Image> Icon_img;
    Handle<Text> title_text, ItemDesc_text, ItemNum_text, BuyItemNum_text, ItemCostNum_text;
    Handle<Button> left_btn, right_btn, Buy_btn, Close_btn;

private:
    // The count is widened before multiplying, so the product can't overflow an int: 50,000 at a
    // price of 50,000 makes 2,500,000,000, which is more than 32 bits hold with a sign.
    BigInteger Cost() const { return BigInteger(num) * price; }
    void OnRight_btnClick();
    void OnLeft_btnClick();
    void OnClose_btnClick();
    void SetNumCoin();
    void OnBuy_btnClick();

    ItemBuyPanelData mPanelData;
    // The count goes back to 1 on each showing, and the price is for a single count.
    int num = 1, price = 0;
};

}  // namespace tilegame
