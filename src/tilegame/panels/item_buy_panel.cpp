/*
 * Lets the player choose how many of one item to buy and pays for them in coins. OnShow loads the
 * item's row and resets the count; the arrows change the count, and SetNumCoin then redraws the
 * cost and decides which buttons work. The same refresh runs on ItemNumUpdate while the panel is
 * open, until OnHide stops listening.
 */
#include "tilegame/panels/item_buy_panel.h"

#include "config/tables/chapters.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"

namespace tilegame {

void ItemBuyPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Icon_img, title_text, ItemDesc_text, ItemNum_text, BuyItemNum_text, ItemCostNum_text);
    BIND(left_btn, right_btn, Buy_btn, Close_btn);
}

void ItemBuyPanel::OnInit() {
    left_btn->onClick.Add(this, &ItemBuyPanel::OnLeft_btnClick);
    right_btn->onClick.Add(this, &ItemBuyPanel::OnRight_btnClick);
    Close_btn->onClick.Add(this, &ItemBuyPanel::OnClose_btnClick);
    Wire(Buy_btn, [this] { OnBuy_btnClick(); });
}

void ItemBuyPanel::OnShow(const PanelPayload& payload) {
    // Without a payload of this type the item shown before stays.
    if (const auto given = payload.As<ItemBuyPanelData>()) mPanelData = *given;
    const auto row = config::Item_DataBase::GetPropertyByID(mPanelData.itemId);
    Icon_img->SetSprite(AssetMgr::Instance().LoadTexture(row->IconDir, row->IconName));
    Icon_img->SetNativeSize();
    title_text->SetText(LanguageMgr::GetTranstion(row->Name));
    ItemDesc_text->SetText(LanguageMgr::GetTranstion(row->Desc));
    ItemNum_text->SetText(fmt::format("X{}", row->BuyNum));
    num = 1;
    price = row->Price;
    Events().RegisterEvent(EventKey::ItemNumUpdate, this, &ItemBuyPanel::SetNumCoin);
    SetNumCoin();
}

void ItemBuyPanel::OnHide() {
    Events().RemoveListening(this);
}

void ItemBuyPanel::OnRight_btnClick() {
    ++num;
    SetNumCoin();
}

void ItemBuyPanel::OnLeft_btnClick() {
    // The count never drops below one, even if a click gets past the disabled button.
    if (num <= 1) return;
    --num;
    SetNumCoin();
}

void ItemBuyPanel::OnClose_btnClick() {
    Close();
}

void ItemBuyPanel::SetNumCoin() {
    BuyItemNum_text->SetText(fmt::to_string(num));
    ItemCostNum_text->SetText(Cost().ToString());
    // Tests the count now shown, not the next one. With 100 coins and a price of 30, a count of 3
    // costs 90 and leaves the right arrow on; at 4 the cost is 120, so buying and the right arrow
    // go off and only the left one works.
    const bool affordable = economy::Wallet().GetItemNum(economy::CurrencyType::Coin) >= Cost();
    Buy_btn->SetInteractable(affordable);
    right_btn->SetInteractable(affordable);
    left_btn->SetInteractable(num != 1);
}

void ItemBuyPanel::OnBuy_btnClick() {
    // The payment is also the check: the item is added only if the coins were taken.
    if (economy::Wallet().CoseItem(economy::CurrencyType::Coin, Cost(), false))
        economy::Wallet().AddItem(mPanelData.itemId, num);
}

}  // namespace tilegame
