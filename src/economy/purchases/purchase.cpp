/*
 * Checks a purchase and carries it out. Buy tests the offer, the gate, the power and last the
 * money, and then leaves the work to Grant, which can also be called alone.
 */
#include "economy/purchases/purchase.h"

#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/base/event_manager.h"

namespace economy {
namespace {

/// ShowTipState's codes.
constexpr int kShortOfPower = 2, kShortOfStars = 4;

}  // namespace

bool Purchase::CanAfford() const {
    return Wallet().GetItemNum(currency) >= price;
}

bool Purchase::HasPower() const {
    // An upgrade that needs no more power than before passes even when none remains.
    return power <= 0 || Facilities().RemainPower() >= power;
}

bool Purchase::Buy() {
    if (!IsOffered()) return false;
    if (!gate.isOpen && !gate.isAdvice) {
        if (gate.kind == Gate::Rating) Events().TriggerEvent(EventKey::ShowTipState, kShortOfStars);
        return false;
    }
    if (!HasPower()) {
        Events().TriggerEvent(EventKey::ShowTipState, kShortOfPower);
        return false;
    }
    if (!Wallet().CoseItem(currency, price)) return false;
    Grant();
    return true;
}

void Purchase::Grant() {
    if (!IsOffered()) return;
    if (power != 0) Facilities().BookPower(power);
    // The effect is cleared before it runs, so a second Buy or Grant finds nothing on offer.
    std::exchange(effect, nullptr)();
}

}  // namespace economy
