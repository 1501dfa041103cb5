/*
 * Offers one upgrade for diamonds plus the player's whole coin balance. OnShow takes the payload
 * and fills the texts, Ensure charges and then runs the payload's action, and OnHide drops the
 * payload. The payload is therefore also the sign that the offer is still open, and the handlers
 * check it first.
 */
#include "screens/facilities/benefit/benefit_panel.h"

#include "config/app_const.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/save/player_data_mgr.h"
#include "screens/facilities/benefit/benefit_mgr.h"

namespace screens {

using economy::CurrencyType;
using economy::Wallet;

namespace {

BigInteger Coins() {
    return Wallet().GetItemNum(CurrencyType::Coin);
}

}  // namespace

void BenefitPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(lackOfmoney_text, remainTimes_text, diamond_text, ensure_btn);
}

void BenefitPanel::OnInit() {
    ensure_btn->onClick.Add(this, &BenefitPanel::Ensure);
}

void BenefitPanel::OnShow(const PanelPayload& payload) {
    mPanelData = payload.As<BenefitPanelData>();
    if (!mPanelData) return Close();
    // What is still missing: a price of 1000 with 600 coins shows 400.
    const std::string lack = NumberConvert::ConvertBigIntegerToFloat(mPanelData->benefit - Coins());
    lackOfmoney_text->SetText(LanguageMgr::GetTranstion(91, 2, lack));
    remainTimes_text->SetText(LanguageMgr::GetTranstion(91, 3, BenefitMgr::remainTimes()));
    // Kept in the field so that Ensure charges the number shown here.
    diaCount = config::AppConst().BenefitSpendDiamond;
    diamond_text->SetText(Format("{0}", diaCount));
    Events().RegisterEvent(EventKey::CloseBenefitPanel, this, &BenefitPanel::CloseBenefitPanel);
}

void BenefitPanel::OnHide() {
    Events().RemoveListening(this);
    // A tap while it shrinks away must not pay again.
    mPanelData = nullptr;
}

// At a price of 1000 the dialog closes at 500 coins or fewer, and at 900 or more. The division by
// 10 comes first, so 1005 has the same upper limit of 900.
void BenefitPanel::CloseBenefitPanel() {
    if (!mPanelData) return;
    const BigInteger price = mPanelData->benefit;
    if (price / 2 >= Coins() || Coins() >= price / 10 * 9) Close();
}

// Holds its own reference to the payload, because closing the panel clears the field through
// OnHide and the action is needed afterwards.
void BenefitPanel::Ensure() {
    const std::shared_ptr<BenefitPanelData> data = mPanelData;
    Close();
    if (!data || BenefitMgr::remainTimes() < 1) return;
    if (!Wallet().CoseItem(CurrencyType::Diamond, diaCount)) return;
    if (Wallet().CoseItem(CurrencyType::Coin, Coins())) DealWithAction(*data);
}

// The action comes before the bookkeeping. One use is then taken off the day's count, and the
// pause starts from now.
void BenefitPanel::DealWithAction(const BenefitPanelData& data) {
    if (data.action) data.action();
    --PlayerDataMgr::Record().useBenefitTimes;
    BenefitMgr::Instance().RecordTime();
}

}  // namespace screens
