// Stands at the front desk and welcomes each pair. StaffController answers for what that is worth.
#pragma once

#include "staff/staff_behaviour.h"

namespace staff {

class Reception : public StaffBehaviour {
public:
    void Bind(Fields& fields) override;

    void PlayAnim() { PlayGesture("work"); }
    /// One frame of welcoming whoever crosses the ray, for a reception that isn't cued by the desk.
    void ReceptionBehaviour();

protected:
    void LoadSkeleton() override {}

private:
    float interval = 2;
    Vec3 rayOrigin{0}, rayDir{0};
};

}  // namespace staff
