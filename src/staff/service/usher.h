// Stands by the way out and waves to those who leave.
#pragma once

#include "staff/staff_behaviour.h"

namespace staff {

class Usher : public StaffBehaviour {
public:
    /// Stands at `birth` itself, and watches along its +x.
    void InitPosition(Handle<Node> birth, int index) override;
    void Farewell();

protected:
    void LoadSkeleton() override {}
    void OnUpdate() override { Farewell(); }

private:
    Ray ray;
};

}  // namespace staff
