// Owns the staff who are at work in the restaurant scene.
#pragma once

#include "staff/staff_points.h"

namespace staff {

class StaffController : public Component, public StaffPoints {
public:
    void Bind(Fields& fields) override { BindPoints(fields); }
};

}  // namespace staff
