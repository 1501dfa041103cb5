/*
 * Turns the node each frame by an angle scaled to the frame's time, skipping a zero axis, which
 * gives no direction.
 */
#include "framework/widgets/self_rotate.h"

#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace framework {

void SelfRotate::Bind(Fields& fields) {
    BIND(DirVector3, RoateSpeed);
}

void SelfRotate::OnUpdate() {
    if (DirVector3 != Vec3(0)) node->Rotate(DirVector3, RoateSpeed * Time::Delta());
}

}  // namespace framework
