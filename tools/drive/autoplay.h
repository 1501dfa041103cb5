// An attentive player who never cheats: keeps the game awake, collects, claims missions and buys what it can.
#pragma once

#include "drive/commands.h"

namespace drive {

/// Plays for that many minutes of game time. The reply gets what it did, and `series`: one row a minute of
/// [play minutes, clock minutes, coins, income a minute, rating, purchases so far, chapter, longest wait, missions
/// claimed so far].
/// Minutes count from the start of the run, on the clock with time away. Purchases leave out the vending machine's
/// goods, which are bought again and again; the longest wait, in seconds, is the longest stretch that ended or
/// went on during the minute with nothing else on offer affordable.
void Autoplay(Driver& driver, double minutes, Json& reply);

/// Nothing is left for sale in this restaurant, for coins or diamonds, but goods for the vending machine.
bool IsEverythingBought();
/// The open restaurants whose chain of missions is finished, as their saves have it.
std::vector<int> ChaptersWithEveryMissionDone();

}  // namespace drive
