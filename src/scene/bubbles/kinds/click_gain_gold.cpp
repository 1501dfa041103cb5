/*
 * Holds money over its owner until a tap pays it into the wallet as coins. SetGold is where the
 * amount changes: it stores it, shows or hides the coin and the button, and saves it under Id, so
 * Id has to be set before. GainGold pays and then empties the bubble through SetGold(0). The
 * optional sold-out sign shares the spot and gives way to money.
 */
#include "scene/bubbles/kinds/click_gain_gold.h"

#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/numbers/number_convert.h"
#include "scene/helpers/local_common_util.h"
#include "staff/staff_controller.h"

namespace scene {
namespace {

/// The last buyer gets to walk off first.
constexpr float kStockoutDelay = 1.2f;

}  // namespace

void ClickGainGold::Bind(Fields& fields) {
    BIND(obtainMoney, btnObj, moneyNum, button);
    BIND_OPTIONAL(stockout);
}

void ClickGainGold::OnWake() {
    button->onClick.Add(this, [this] { GainGold(1); });
}

void ClickGainGold::OnEnable() {
    if (stockout) ShowStockout(economy::Facilities().ColaMachineItemNum());
}

void ClickGainGold::ShowStockout(int goods) {
    if (stockout) stockout->SetActive(goods == 0 && !GetGameObjectActive());
}

void ClickGainGold::SetBubbleStatus(int count) {
    // The goods are counted now, but ShowStockout looks for money when the delay ends, so money
    // that arrives within those 1.2 seconds keeps the sign hidden.
    After(kStockoutDelay, [this, count] { ShowStockout(count); });
}

void ClickGainGold::SetGold(const BigInteger& value) {
    goldNum = value;
    obtainMoney->SetActive(goldNum > 0);
    btnObj->SetActive(goldNum > 0);
    if (stockout && goldNum > 0) stockout->SetActive(false);
    moneyNum->SetText(NumberConvert::ConvertBigIntegerToFloat(goldNum));
    staff::StaffController::SaveStaffData(Id, goldNum);
}

// Any rate but 1 goes through a float and is rounded to a whole number: 15 at 1.5 is 22.5, which
// the default rounding takes to the even 22.
void ClickGainGold::GainGold(float rate) {
    // A plain collection pays to the coin, however large the sum.
    const BigInteger amount = rate == 1 ? goldNum : BigInteger(std::nearbyint(goldNum.ToFloat() * rate));
    economy::Wallet().AddItem(economy::CurrencyType::Coin, amount);
    if (followTf) LocalCommonUtil::ShowBB(BBType::IncomeText, followTf, followTf->Id(), amount.ToFloat(), 0, 2);
    MusicMgr::Instance().PlayMusicEff("d_staff_getMoney", MusicMgr::Instance().turntableVoiceAudioSource);
    // Emptied before the signal, so that whoever listens to click already finds GoldNum() at 0.
    SetGold(0);
    click.Raise();
}

}  // namespace scene
