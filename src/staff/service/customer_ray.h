// How somebody who stands still notices a customer going past.
#pragma once

#include "customers/visit_state.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace customers {
class CustomerNor;
}

namespace staff {

/// The first thing that the ray meets, if that is a customer in this state.
Handle<customers::CustomerNor> CustomerAlong(const Ray& ray, float reach, customers::NCSuatus state);

}  // namespace staff
