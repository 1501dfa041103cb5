/*
 * Binds the scene's staff points: the two stock lists as plain fields, the others as optional
 * ones.
 */
#include "staff/staff_points.h"

#include "engine/world/fields.h"

namespace staff {

void StaffPoints::BindPoints(Fields& fields) {
    BIND(stockEnterPath, stockPickUpPoint);
    BIND_OPTIONAL(receptionPos, cookPath, connectPoints, stockPutOnPoint, barBirth, waiterPos, usherPos, mascotPos,
                  offlinePos);
}

}  // namespace staff
