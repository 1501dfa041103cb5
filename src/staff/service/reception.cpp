#include "staff/service/reception.h"

#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace staff {
namespace {

constexpr float kReach = 5;

}  // namespace

void Reception::Bind(Fields& fields) {
    StaffBehaviour::Bind(fields);
    BIND(interval, rayOrigin, rayDir);
}

}  // namespace staff
