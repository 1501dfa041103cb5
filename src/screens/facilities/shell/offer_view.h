// A buy button with its price, its requirements, its gift box and the badge that replaces it at the top level. It only
// draws an economy::Purchase and passes taps on to it. Its layout is <offer>.
//
//     seats->Sell(economy::RestSeatPurchase, [this] { ShowRestArea(); });    // once
//     seats->Show();                                                         // whenever the page is filled
#pragma once

#include "economy/purchases/purchase.h"
#include "engine/world/node.h"

namespace engine {
class Text;
}
namespace framework {
class ButtonExtend;
}

namespace screens {

struct BenefitModel;

class OfferView : public Component {
public:
    using Source = std::function<economy::Purchase()>;

    void Bind(Fields& fields) override;

    /// `source` is asked afresh for every drawing and every tap. `onBought` follows a purchase, paid or given, once
    /// this view shows the next offer; `onGiven`, if there is one, follows a gift in its place.
    void Sell(Source source, Action onBought, Action onGiven = {});
    /// Taps and repeats go to the page's own handler, which calls Buy, in place of Buy itself.
    void TakeTaps(Action onTap);
    /// True if it was paid for. A tap that can't be paid may open BenefitPanel instead.
    bool Buy();
    void Show();
    /// The button's colour alone, for the refresh each second.
    void RefreshButton();
    /// The line above the price.
    void SetVerb(std::string_view verb);
    /// Stops a held button, so that a milestone takes a press of its own.
    void EndHold();
    /// Shows the gift box if it is this slot's turn. A tap that can't be paid then opens BenefitPanel.
    void SetGiftBox(const BenefitModel& slot, bool condition, bool isReset);

    Handle<ButtonExtend> build_btn;

private:
    /// The coin or the diamond beside the price.
    void CurrencyTypeImage(const economy::Purchase& offer);
    void ShowPower(const economy::Purchase& offer);
    void ShowGate(const economy::Gate& gate);
    /// What `source` gives now.
    economy::Purchase Current() const;
    void Tap();
    void OfferBenefit(economy::Purchase offer);
    void AfterPurchase(bool isGift);

    Source source;
    Action onBought, onGiven, onTap;

    Handle<Node> Button_obj, maxLevel_obj, money_obj, diamond_obj, benefit_obj;
    Handle<Text> build_text, Coin_text;
    /// The power that it books, in one text while the budget falls short and in another while it doesn't.
    Handle<Node> power_obj;
    Handle<Text> meet_text, notMeet;
    /// The gate while it is closed, and if the layout wants it, while it is open.
    Handle<Node> Tip_obj, Tip2_obj;
    Handle<Text> Tip_text, Tip2_text;
    /// A text that takes the gate's number; without one the number stands alone.
    std::vector<int> gateText;
    /// Buys again and again while it is held.
    bool repeats = false;
};

}  // namespace screens
