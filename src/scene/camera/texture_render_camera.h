// Zooms the restaurant's camera in on a facility or a newcomer, and out again. The newest request wins.
#pragma once

#include "framework/panels/mask_panel.h"
#include "scene/camera/restaurant_camera.h"

namespace scene {

/// Beside a RestaurantCamera.
class TextureRenderCamera : public Component {
public:
    void Bind(Fields& fields) override;

    void MoveCameraToTarget(CameraViewMove move);
    /// In, a second's look, and out again, with touches blocked.
    void FocusOnTargte(CameraMoveData move);
    /// 1 is the close-up, anything else the normal view.
    void ChangeCameraViewDisEvent(int step);

    /// The sizes of the normal view and the close-up.
    float initOrthographicSize = 12, endOrthographicSize = 5;
    float duration = 0.5f;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Cuts the running sequence short, and undoes what its last steps would have.
    void StartSequence();
    void CloseIn(const CameraViewMove& move);
    void ReturnToNormal();
    Tween ZoomTo(float size, float seconds) const;

    Handle<RestaurantCamera> cam;
    Timeline seq;
    InputBlock lookBlock;
    bool isLooking = false;
    Vec2 initMinBoundary{0}, initMaxBoundary{0};
    float initMaxCameraZoom = 0;
};

}  // namespace scene
