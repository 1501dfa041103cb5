// Two small components for things that stand in a scene.
#pragma once

#include "engine/camera/touch_camera.h"
#include "namespaces.h"

namespace scene {

/// Beside a touch camera: its glides end sooner.
class CameraSetting : public Component {
protected:
    void OnStart() override { node->Get<TouchCamera>()->autoScrollDamp = 600; }
};

/// Turns its node the way the camera faces, so that a flat thing is seen square on.
class LookAtCamera : public Component {
protected:
    void OnEnable() override { Turn(); }
    /// In a scene that is loading, the camera may have woken later.
    void OnStart() override { Turn(); }

private:
    void Turn() {
        if (const Handle<Camera> camera = Camera::Main()) node->SetEuler(camera->node->Euler());
    }
};

}  // namespace scene
