// The scene's camera, for whoever needs it. Each is empty while the scene has none.
#pragma once

#include "engine/render/camera.h"
#include "framework/base/singleton.h"

namespace scene {

class RestaurantCamera;

class CarmerMgr : public CSingleton<CarmerMgr> {
public:
    Handle<Camera> MainCamera();
    Handle<Node> MainCameraTrans() { return MainCamera() ? mainCamera->node : nullptr; }
    Handle<RestaurantCamera> TouchCamera();
    void ClearMainCamera() { mainCamera = nullptr; }
    void SetCamMoveCamera(bool canMove);

private:
    Handle<Camera> mainCamera;
};

}  // namespace scene
