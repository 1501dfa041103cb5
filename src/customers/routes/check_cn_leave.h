// The zone at the restaurant's door where a leaving customer stops counting as inside.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace customers {

/// Beside a BoxCollider that is a trigger.
class CheckCnLeave : public Component {
protected:
    void OnWake() override;
};

}  // namespace customers
