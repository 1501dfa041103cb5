// Walks a figure round and round a loop of points, for the gallery and the benchmarks.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class WorldSkeleton;
}

namespace devtools {

class Stroller : public Component {
public:
    void Bind(Fields& fields) override;

    /// In the parent's coordinates.
    std::vector<Vec3> points;
    /// The point to walk to first.
    int next = 0;
    float speed = 1.3f;
    Handle<WorldSkeleton> front, back;

protected:
    void OnStart() override { Face(); }
    void OnUpdate() override;

private:
    void Face();
};

}  // namespace devtools
