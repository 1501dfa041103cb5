// Spins its node for ever.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace framework {

class SelfRotate : public Component {
public:
    /// In the node's own axes.
    Vec3 DirVector3{0, 0, 1};
    /// Degrees a second.
    float RoateSpeed = 0;

    void Bind(Fields& fields) override;

protected:
    void OnUpdate() override;
};

}  // namespace framework
