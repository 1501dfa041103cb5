// The touch camera of a restaurant, which also glides to a point or follows someone when an event asks.
#pragma once

#include "engine/camera/touch_camera.h"
#include "framework/base/event_manager.h"
#include "scene/camera/camera_moves.h"

namespace scene {

class RestaurantCamera : public TouchCamera {
public:
    /// Where the camera, at its own height, has the point in the middle of its view.
    Vec3 Framing(Vec3 point) const;
    /// The same, kept within the boundary.
    Vec3 GetCameraTargetPos(Vec3 point) const;
    void MMoveCamerToTargetPos(Vec3 point) { node->SetPosition(GetCameraTargetPos(point)); }
    /// Takes over from whatever was moving the camera.
    Tween GlideTo(Vec3 position, float seconds);

    Handle<Node> followTf;
    bool m_canMoveCamera = true;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void MoveCamerToTargetPos(CameraMoveData move);
    void CameraFollow(const Payload& target);

    Tween glide, followGlide;
};

}  // namespace scene
