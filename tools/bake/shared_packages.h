// The manifest and the shared packages that start-up opens.
#pragma once

#include "bake/bakery.h"

namespace bake {

void BakeSharedPackages(Bakery& bakery);

}  // namespace bake
