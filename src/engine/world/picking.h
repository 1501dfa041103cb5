// Boxes that rays can hit and that can notice each other.
#pragma once

#include <optional>

#include "engine/world/node.h"

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

/// Counts while it is live, on its node's layer, turned and scaled with the node.
class BoxCollider : public Component {
public:
    void Bind(Fields& fields) override;

    Bounds WorldBounds() const {
        return Bounds{center - size * 0.5f, center + size * 0.5f}.Transformed(node->WorldMatrix());
    }

    Vec3 center{0}, size{1};
    /// Watches for other colliders entering it. Overlap is judged by world bounds.
    bool isTrigger = false;

    Signal<Handle<BoxCollider>> onTriggerEnter;
    /// A press that began on it, the nearest collider, and not on the interface.
    Signal<> onPress;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Colliders;
    std::vector<Lease<BoxCollider>> inside;
};

struct RayHit {
    Handle<BoxCollider> collider;
    Handle<Node> node;
    Vec3 point;
    float distance;
};

/// The nearest collider that the ray enters. One that it starts inside doesn't count.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::max(),
                              LayerMask layers = kAllLayers);

}  // namespace engine
