/*
 * Adds up frame time and casts no ray until `interval` has passed. From then on it looks on each
 * call, and the wait starts again only once an entering customer is met.
 */
#include "staff/service/reception.h"

#include "engine/core/clock.h"
#include "engine/world/fields.h"
#include "staff/service/customer_ray.h"

namespace staff {
namespace {

constexpr float kReach = 5;

}  // namespace

void Reception::Bind(Fields& fields) {
    StaffBehaviour::Bind(fields);
    BIND(interval, rayOrigin, rayDir);
}

void Reception::ReceptionBehaviour() {
    timer += Time::Delta();
    if (timer < interval || !CustomerAlong({rayOrigin, rayDir}, kReach, customers::NCSuatus::Enter)) return;
    timer = 0;
    PlayAnim();
}

}  // namespace staff
