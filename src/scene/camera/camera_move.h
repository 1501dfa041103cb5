// A plain drag for a scene that has no touch camera.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace scene {

class CameraMove : public Component {
public:
    void Bind(Fields& fields) override;

    float speed = 1;
    /// They mark how far the camera may go in x and in z.
    Handle<Node> left, right, down, up;
    /// Moves along the world's axes and slides along a limit, instead of along the camera's and stopping dead.
    bool alongWorld = false;

protected:
    void OnUpdate() override;

private:
    Vec2 lastPointer{0};
};

}  // namespace scene
