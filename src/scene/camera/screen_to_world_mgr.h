// The layer of the interface that floats over the scene. It grows and shrinks with the zoom.
#pragma once

#include "framework/base/singleton.h"

namespace engine {
class Camera;
}

namespace scene {

class ScreenToWorldMgr : public Singleton<ScreenToWorldMgr> {
public:
    void Bind(Fields& fields) override;

    /// Where in the layer a point of the scene is seen.
    Vec2 GetUILocalPostion(Vec3 world) const;
    /// At the layer's middle, unscaled.
    void AddChild(Handle<Node> child) const;
    void SetScale();
    /// The scale for something that follows the scene within the layer: it grows with the zoom only a quarter past
    /// its size at the starting zoom, so that close up it doesn't cover what the player came to look at.
    float FollowerScale() const;

    /// Raised every frame once the camera has moved, so that followers never trail behind a drag.
    Signal<> onFollow;

    Handle<Node> FollowParentTrans;
    /// The layer's scale at the zoom that the scene starts with.
    float canvasScale = 1.6f;
    /// The scale set last.
    Vec3 TargetScale{1};

protected:
    void OnWake() override;

private:
    Handle<Camera> measured;
    float CarmerOriginalOrthographicSize = 1;
};

}  // namespace scene
