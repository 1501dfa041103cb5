// Holds its node level on the screen however its parents turn.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace framework {

class KeepUpright : public Component {
protected:
    void OnLateUpdate() override;
};

}  // namespace framework
