// The functions that the balance sources' formulas use. See docs/balance.md.
#pragma once

#include "bake/markup/markup.h"

namespace bake {

/// A whole number that reads well as a price: two significant digits, or three in fives below 200.
double NiceNumber(double value);

/// Defines pow, nice, cost, field, swap and pick.
void DefineCurves(Markup& markup);

}  // namespace bake
