// Lets the player drag the floor about and pinch or wheel to zoom. The camera keeps its height and its angle.
#pragma once

#include "engine/render/camera.h"

namespace engine {

/// Beside a Camera that looks down at the floor, y = 0. Touches that begin on the interface are left alone. It works
/// in OnLateUpdate, which a subclass may gate or precede, and in real time, so that it answers in a paused game.
class TouchCamera : public Component {
public:
    void Bind(Fields& fields) override;

    /// The camera's orthographic size: more is further out.
    float Zoom() const { return GetCamera().orthographicSize; }
    /// Not limited, but it springs back in the frames after.
    void SetZoom(float size);

    /// Of the floor as it glides on after a drag, along x and z; the camera moves the opposite way.
    Vec2 ScrollVelocity() const { return velocity; }
    void StopScrolling() { velocity = Vec2(0); }
    /// The nearest place for the camera, at the same height, that keeps to the boundary.
    Vec3 ClampToBoundary(Vec3 position) const;

    float minZoom = 4, maxZoom = 12;
    /// The x and z that the point of the floor in the middle of the view stays within. If the camera is left outside,
    /// it drifts back in.
    Vec2 boundaryMin{-20}, boundaryMax{20};
    /// How soon a glide dies away: at 100 it loses about two thirds of its speed in a second.
    float autoScrollDamp = 400;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    enum class Grip { None, Resting, Dragging };

    Camera& GetCamera() const { return *node->Get<Camera>(); }
    void FollowFingers();
    void Pinch(float ratio, Vec2 around);
    void FollowWheel();
    void Glide();
    void SpringBack();
    void ZoomAround(float size, Vec2 screenPoint);
    /// Stops at the boundary.
    void MoveBy(Vec3 step);

    Grip grip = Grip::None;
    Vec2 velocity{0};
    /// Steps of the wheel that haven't been zoomed yet.
    float wheelSteps = 0;
    Vec2 wheelPoint{0};
};

}  // namespace engine
