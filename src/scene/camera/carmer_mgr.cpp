/*
 * Looks the main camera up on first use and again whenever the kept handle is empty; without a
 * restaurant camera on it, SetCamMoveCamera does nothing.
 */
#include "scene/camera/carmer_mgr.h"

#include "scene/camera/restaurant_camera.h"

namespace scene {

Handle<Camera> CarmerMgr::MainCamera() {
    if (!mainCamera) mainCamera = Camera::Main();
    return mainCamera;
}

Handle<RestaurantCamera> CarmerMgr::TouchCamera() {
    return MainCamera() ? mainCamera->node->Get<RestaurantCamera>() : nullptr;
}

void CarmerMgr::SetCamMoveCamera(bool canMove) {
    if (const Handle<RestaurantCamera> camera = TouchCamera()) camera->m_canMoveCamera = canMove;
}

}  // namespace scene
