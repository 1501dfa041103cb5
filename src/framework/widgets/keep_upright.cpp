/*
 * Sets the node's angles back to zero at each late update.
 */
#include "framework/widgets/keep_upright.h"

namespace framework {

void KeepUpright::OnLateUpdate() {
    node->SetEuler(Vec3(0));
}

}  // namespace framework
