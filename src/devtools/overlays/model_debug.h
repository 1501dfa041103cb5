// A load test: 144 falling models dropped into a box, for the frame rate to be watched: --scene ModelDebug.
#pragma once

#include "engine/core/random.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class RigidBody;
}

namespace devtools {

class ModelDebug : public Component {
public:
    static constexpr int kModels = 144, kGroups = 6;
    static constexpr float kFallingDrag = 50, kSettlingDrag = 5, kMass = 10;

    void Bind(Fields& fields) override;
    void AddModel(int num);
    /// What the copies' parents hold.
    int GetModelCount() const;

    static inline Handle<ModelDebug> Instance;

    /// Per group: the templates, of which each copy takes one at random, and the copies' parent.
    std::vector<Handle<Node>> modelRes, createTfpos;
    /// The box they drop into: x from markers 0 and 1, z from 2 and 3, y from 4 and 5.
    std::vector<Handle<Node>> createModelRangPos;
    /// Walls that hold them while they settle.
    Handle<Node> eliminateBox;
    std::vector<Handle<RigidBody>> rigidbodies;

protected:
    void OnWake() override;
    void OnStart() override { AddModel(kModels); }

private:
    Routine Settle();

    RandomStream random;
};

}  // namespace devtools
