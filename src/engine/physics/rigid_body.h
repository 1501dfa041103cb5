// Solids that fall, collide and can be clicked. A scene without any pays nothing for them.
#pragma once

#include "engine/world/node.h"

namespace engine {

/// It starts from where its node stands when it is shown, and moves the node from then on. Scale is ignored.
class RigidBody : public Component {
public:
    /// The round ones stand along y.
    enum class Shape { Box, Sphere, Capsule, Cylinder };

    RigidBody();
    ~RigidBody() override;
    void Bind(Fields& fields) override;

    Shape shape = Shape::Box;
    /// Of the box around it, with the node in the middle.
    Vec3 size{1};
    /// 0 for one that never moves.
    float mass = 1;
    /// It slides but never tips over.
    bool upright = false;
    /// Slows it as it moves: each fixed step keeps 1 / (1 + drag x step) of its speed.
    float drag = 0;

    void SetDrag(float value);

    /// A press on it, the nearest body under the pointer, and not on the interface.
    Signal<> onPress;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Simulated;
    std::unique_ptr<Simulated> simulated;
};

}  // namespace engine
