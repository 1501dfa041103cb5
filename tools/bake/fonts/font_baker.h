// Bakes content/fonts: each <face> into the package "typefaces", each <font> into the package of its name.
#pragma once

#include "bake/bakery.h"

namespace bake {

void BakeFonts(Bakery& bakery);

}  // namespace bake
