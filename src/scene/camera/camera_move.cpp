/*
 * Drags the camera against the pointer over the ground, between four marker nodes. Each frame
 * turns the pointer's shift into a step in x and z.
 */
#include "scene/camera/camera_move.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/world/fields.h"
#include "framework/panels/ui_panel_manager.h"

namespace scene {

void CameraMove::Bind(Fields& fields) {
    BIND(speed, left, right, down, up, alongWorld);
}

void CameraMove::OnUpdate() {
    if (Input::PointerPressed()) lastPointer = Input::PointerPosition();
    if (!Input::PointerHeld() || UIPanelManager::Instance().GetDicShowingUI() > 1) return;
    // At speed 1, a pointer that goes 20 to the left in a 0.02-second frame moves the camera 0.4
    // to the right.
    const Vec2 pull = (lastPointer - Input::PointerPosition()) * speed * Time::Delta();
    lastPointer = Input::PointerPosition();

    const Vec3 step = alongWorld ? Vec3(pull.x, 0, pull.y) : node->Right() * pull.x + node->Up() * pull.y;
    // Dropping the step's y keeps the camera's height, even where its up axis leans.
    const Vec3 wanted = node->Position() + Vec3(step.x, 0, step.z);
    // The clamp needs left below right in x, and down below up in z.
    const Vec3 allowed(glm::clamp(wanted.x, left->Position().x, right->Position().x), wanted.y,
                       glm::clamp(wanted.z, down->Position().z, up->Position().z));
    if (alongWorld || allowed == wanted) node->SetPosition(allowed);
}

}  // namespace scene
