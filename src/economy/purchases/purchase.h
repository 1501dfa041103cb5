// Something that the player can buy next: what it costs, what it waits for and what it does.
//
//     Purchase dish = FoodUpgrade(stallId);
//     button->SetCanInteractable(dish.IsReady());
//     if (dish.Buy()) Celebrate();
//
// It describes one moment and is good for one use, so ask again after anything has changed.
#pragma once

#include "economy/ids.h"
#include "engine/core/big_integer.h"
#include "engine/core/signal.h"

namespace economy {

/// What a purchase may wait for, besides money and power.
struct Gate {
    enum Kind { None, UnlockOrder, FoodLevel, Rating, Reviews, DeskLevel, MachineLevel, RoomInMachine };

    static Gate AtLeast(Kind kind, float needed, float reached) { return {kind, needed, reached >= needed}; }
    /// The same gate, but it only dims the button: a player who taps anyway may buy.
    Gate AsAdvice() const { return {kind, needed, isOpen, true}; }

    Kind kind = None;
    float needed = 0;
    bool isOpen = true;
    bool isAdvice = false;
};

struct Purchase {
    /// False at the top level, and while the stall isn't built or the area isn't open.
    bool IsOffered() const { return effect != nullptr; }
    bool CanAfford() const;
    bool HasPower() const;
    /// Nothing but money can be missing.
    bool IsAllowed() const { return IsOffered() && gate.isOpen && HasPower(); }
    bool IsReady() const { return IsAllowed() && CanAfford(); }

    /// Pays and carries it out. If it is refused nothing changes, and the player hears of a lack of money, power or
    /// stars.
    bool Buy();
    /// Carries it out unpaid and unchecked, as a gift.
    void Grant();

    BigInteger price;
    int currency = CurrencyType::Coin;
    /// The cook power that it books.
    int power = 0;
    Gate gate;
    Action effect;
};

}  // namespace economy
