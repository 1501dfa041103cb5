/*
 * Casts one ray and looks for a customer on the nearest hit only, so whatever stands in front of a
 * customer hides them.
 */
#include "staff/service/customer_ray.h"

#include "customers/customer_nor.h"
#include "engine/world/picking.h"

namespace staff {

Handle<customers::CustomerNor> CustomerAlong(const Ray& ray, float reach, customers::NCSuatus state) {
    const auto hit = Raycast(ray, reach);
    if (!hit) return {};
    const auto customer = hit->node->Get<customers::CustomerNor>();
    return customer && customer->curState == state ? customer : nullptr;
}

}  // namespace staff
