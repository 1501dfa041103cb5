/*
 * Shows a purchase on a button with its price, currency and conditions, and carries it out on a
 * tap. The purchase is not stored: Current asks the source again for each show, refresh and tap,
 * so Sell has to come first. A tap goes to `onTap` if there is one, and otherwise straight to Buy.
 * A purchase that goes through ends in AfterPurchase, which redraws the offer and then tells the
 * owner. When only money is missing and the gift shows, Buy opens the benefit panel instead, whose
 * action grants the purchase later.
 */
#include "screens/facilities/shell/offer_view.h"

#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/ui_mgr.h"
#include "framework/widgets/button_extend.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "screens/facilities/benefit/benefit_panel.h"

namespace screens {

using economy::CurrencyType;
using economy::Gate;
using economy::Purchase;

void OfferView::Bind(Fields& fields) {
    BIND(build_btn, Button_obj, maxLevel_obj, money_obj, diamond_obj, Coin_text, gateText, repeats);
    BIND_OPTIONAL(build_text, benefit_obj, power_obj, meet_text, notMeet, Tip_obj, Tip_text, Tip2_obj, Tip2_text);
}

void OfferView::Sell(Source newSource, Action newOnBought, Action newOnGiven) {
    // An empty source marks the first call. Later calls swap what is sold without adding Tap
    // again, which would make one tap buy twice.
    if (!source) {
        build_btn->onClick.Add(this, &OfferView::Tap);
        if (repeats) build_btn->OnPress().Add(this, &OfferView::Tap);
    }
    source = std::move(newSource);
    onBought = std::move(newOnBought);
    onGiven = std::move(newOnGiven);
}

void OfferView::TakeTaps(Action newOnTap) {
    onTap = std::move(newOnTap);
}

Purchase OfferView::Current() const {
    // An empty source would say only that some function was empty.
    if (!source) Fail("the offer {} is shown before it is given something to sell", node->Path());
    return source();
}

void OfferView::Tap() {
    // The cast drops Buy's result, as both branches of the conditional need the same type.
    onTap ? onTap() : void(Buy());
}

void OfferView::Show() {
    const Purchase offer = Current();
    Button_obj->SetActive(offer.IsOffered());
    maxLevel_obj->SetActive(!offer.IsOffered());
    if (!offer.IsOffered()) return;

    CurrencyTypeImage(offer);
    Coin_text->SetText(NumberConvert::ConvertBigIntegerToFloat(offer.price));
    build_btn->SetCanInteractable(offer.IsReady());
    if (power_obj) ShowPower(offer);
    if (Tip_obj) ShowGate(offer.gate);
}

void OfferView::CurrencyTypeImage(const Purchase& offer) {
    const int itemType = offer.currency;
    money_obj->SetActive(itemType == CurrencyType::Coin);
    diamond_obj->SetActive(itemType == CurrencyType::Diamond);
}

void OfferView::ShowPower(const Purchase& offer) {
    const bool isNeedPower = offer.HasPower();
    // A closed gate hides the power, and so does a power of 0. The figure is shown with its sign
    // turned: 5 reads -5, and -3 reads +3.
    power_obj->SetActive(offer.power != 0 && offer.gate.isOpen);
    meet_text->node->SetActive(!isNeedPower);
    notMeet->node->SetActive(isNeedPower);
    (isNeedPower ? notMeet : meet_text)->SetText(fmt::format("{:+}", -offer.power));
}

void OfferView::ShowGate(const Gate& gate) {
    const std::string needed =
        gateText.empty() ? FormatNumber(gate.needed) : LanguageMgr::GetTranstion(gateText, gate.needed);
    Tip_obj->SetActive(!gate.isOpen);
    Tip_text->SetText(needed);
    if (!Tip2_obj) return;
    // An open gate that needed something moves its figure to the second tip, while one that needs
    // 0 shows neither tip.
    Tip2_obj->SetActive(gate.isOpen && gate.needed > 0);
    Tip2_text->SetText(needed);
}

void OfferView::RefreshButton() {
    Purchase offer = Current();
    // Reviews never stop a tap, so they only dim the button for a moment.
    if (offer.gate.kind == Gate::Reviews) offer.gate.isOpen = true;
    build_btn->SetCanInteractable(offer.IsReady());
}

void OfferView::SetVerb(std::string_view verb) {
    build_text->SetText(verb);
}

void OfferView::EndHold() {
    build_btn->SetOverLongPress(true);
}

void OfferView::SetGiftBox(const BenefitModel& slot, bool condition, bool isReset) {
    const Purchase offer = Current();
    const bool qualifies = condition && offer.IsAllowed() && offer.currency == CurrencyType::Coin;
    // The manager is asked even when the offer doesn't qualify, so it gets `isReset` in either
    // case.
    benefit_obj->SetActive(BenefitMgr::Instance().IsShowBenefitObj(offer.price, slot, qualifies, isReset));
}

bool OfferView::Buy() {
    Purchase offer = Current();
    // The gift stands in for missing money only. An offer that isn't allowed, or that can be paid
    // for, goes on to the ordinary purchase below.
    if (benefit_obj && benefit_obj->IsActive() && offer.IsAllowed() && !offer.CanAfford()) {
        OfferBenefit(std::move(offer));
        return false;
    }
    // A held button goes on asking, and each refusal is told again.
    if (!offer.Buy()) return false;
    AfterPurchase(false);
    return true;
}

void OfferView::OfferBenefit(Purchase offer) {
    // A button still held would call Tap again and ask for another panel.
    EndHold();
    // Copied out first, because `offer` is moved into the lambda before the panel's data is put
    // together.
    const BigInteger price = offer.price;
    const auto grant = [self = Handle<OfferView>(this), offer = std::move(offer)]() mutable {
        offer.Grant();
        // The panel may outlast this view. The purchase travels inside the lambda and is granted
        // regardless, and the handle skips the redraw if the view is gone.
        if (self) self->AfterPurchase(true);
    };
    UIMgr::ShowPanel<BenefitPanel>(BenefitPanelData{.benefit = price, .action = grant});
}

void OfferView::AfterPurchase(bool isGift) {
    Show();
    // An owner that gave Sell no separate action for gifts hears of them through `onBought`.
    const Action& then = isGift && onGiven ? onGiven : onBought;
    if (then) then();
}

}  // namespace screens
