/*
 * Offers two ways to refill a stall that has run out. The coin purchase is fixed when the panel
 * opens and puts the stall on a list of those whose porter is on the way; the diamond purchase is
 * made out at the tap. The list outlives a showing, so reopening the panel for a listed stall
 * shows a message in place of the coin button. Stalls leave the list only through RemoveStallId.
 */
#include "screens/facilities/restock/replenishment_panel.h"

#include "economy/builds/build_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/widgets/button_extend.h"
#include "scene/bubbles/kinds/stall_no_have_food_item.h"
#include "services/analytics/quor_analystic_mgr.h"

namespace screens {

using namespace economy;

namespace {

constexpr int kSheet = 76;
constexpr int kRanOut = 2, kOnTheWay = 6, kNoPorter = 7, kAlreadyFull = 8;

/// Opaque, from 0 to 255 a component.
Color GetColor(int r, int g, int b) {
    // Without the casts, whole-number division would turn each component below 255 into 0; with
    // them, 51 becomes 0.2.
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

/// Tray lines have the same sign, but nothing to buy.
bool IsBuiltStall(int id) {
    const BuildRef build = BuildMgr::UserBuildDir().Get(id);
    // The reference may be empty, so it is tested before its type and level. A stall at level 0 is
    // not built yet.
    return build && build->type == BuildType::kStall && build->level > 0;
}

}  // namespace

void ReplenishmentPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(mainDesc_text, otherDesc_text, diamondCount_text, moneyCount_text, diamondBtn, moneyBtn);
}

void ReplenishmentPanel::OnInit() {
    moneyBtn->onClick.Add(this, &ReplenishmentPanel::MoneyReplenishment);
    diamondBtn->onClick.Add(this, &ReplenishmentPanel::DiamondReplenishment);
}

void ReplenishmentPanel::OnShow(const PanelPayload& payload) {
    // With no such payload, the id of the previous opening stays in use.
    if (const auto given = payload.As<ReplenishmentPanelData>()) id = given->id;
    // Set both ways because the panel is reused: content hidden for a refused id has to come back
    // for the next built stall.
    DoAnimContent->SetActive(IsBuiltStall(id));
    IsBuiltStall(id) ? ShowAllText() : Close();
}

void ReplenishmentPanel::ShowAllText() {
    const std::string stall = LanguageMgr::GetTranstion(BuildMgr::GetStallFoodTable(id)->title);
    mainDesc_text->SetText(LanguageMgr::GetTranstion(kSheet, kRanOut, stall));
    const BigInteger spendDiamond = InstantRestock(id).price;
    diamondCount_text->SetText(FormatNumber(spendDiamond));

    hurry = HurriedRestock(id);
    const bool isOrdered = needAccelerateStallId.contains(id);
    // A stall already on the list cannot be hurried again, even if the purchase is still on offer.
    const bool canOrder = !isOrdered && hurry.IsOffered();
    // The line stays empty while the coin button is there; otherwise it tells why the button is
    // missing.
    otherDesc_text->SetText(canOrder ? "" : LanguageMgr::GetTranstion(kSheet, isOrdered ? kOnTheWay : kNoPorter));
    moneyBtn->node->SetActive(canOrder);
    moneyBtn->SetInteractable(hurry.IsReady());
    const BigInteger& spendMoney = hurry.price;
    moneyCount_text->SetText(NumberConvert::ConvertBigIntegerToFloat(spendMoney));
    // The outline follows the button, blue when the purchase is ready and grey when it is not.
    moneyCount_text->outlineColor = hurry.IsReady() ? GetColor(64, 153, 200) : GetColor(122, 122, 122);
}

void ReplenishmentPanel::MoneyReplenishment() {
    if (IsHiding()) return;
    // Coins are checked again at the tap, as the balance may have changed since the panel opened.
    if (!hurry.CanAfford()) return TipCommonTool::Instance().ShowTip(3, 3);
    services::QuorAnalysticMgr::Instance().SendEvent(services::AnalysticEvent::event_ad, "ad_id", "ad_replenish_1");
    Replenishment();
}

void ReplenishmentPanel::Replenishment() {
    // A purchase that fails leaves the panel open and the list untouched.
    if (!hurry.Buy()) return;
    // Only the sign's going takes a stall off the list, so one whose sign has gone meanwhile must not get on it.
    if (const auto sign = scene::StallNoHaveFoodItem::Over(id)) {
        needAccelerateStallId.insert(id);
        sign->SwitchSprite();
    }
    Close();
}

void ReplenishmentPanel::DiamondReplenishment() {
    if (IsHiding()) return;
    // Made out afresh, unlike the coin purchase, because the stall may have been filled while the
    // panel stood open. In that case a tip says so and the panel closes.
    Purchase refill = InstantRestock(id);
    if (!refill.IsOffered()) {
        TipCommonTool::Instance().ShowTip(kSheet, kAlreadyFull);
        return Close();
    }
    // If the payment fails the panel stays open, so coins can still be chosen.
    if (refill.Buy()) Close();
}

}  // namespace screens
