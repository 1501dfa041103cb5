/*
 * Passes the sheet's layout and speed to ShaderHelp once, at the start, so later changes to the
 * fields don't reach it from here. Pausing and resuming look up the same renderer again.
 */
#include "framework/widgets/secque_animation.h"

#include "engine/world/fields.h"
#include "framework/assets/shader_help.h"

namespace framework {

void SecqueAnimation::Bind(Fields& fields) {
    BIND(rol, col, speed);
}

void SecqueAnimation::OnStart() {
    ShaderHelp::PlayUIAnimation(node->Get<SpriteRenderer>(), rol, col, static_cast<float>(speed));
}

void SecqueAnimation::PauseAnimation() {
    ShaderHelp::PauseUIAnimation(node->Get<SpriteRenderer>());
}

void SecqueAnimation::ResumeAnimation() {
    ShaderHelp::ResumeUIAnimation(node->Get<SpriteRenderer>());
}

}  // namespace framework
