// What start-up opens first: the manifest, the shared packages and the services' settings.
#pragma once

#include "bake/bakery.h"

namespace bake {

void BakeSharedPackages(Bakery& bakery);

}  // namespace bake
