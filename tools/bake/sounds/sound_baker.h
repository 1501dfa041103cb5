// Turns the scores in content/sounds into the clips of the package "sounds".
#pragma once

#include "bake/bakery.h"

namespace bake {

void BakeSounds(Bakery& bakery);

}  // namespace bake
