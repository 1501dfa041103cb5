/*
 * Tests boxes against each other and against rays. Enabled colliders put themselves in one shared
 * list, live. In the physics phase each trigger in it is compared with the other boxes, and those
 * that weren't inside it last time are reported; Raycast searches the same list for the nearest
 * box along a ray.
 */
#include "engine/world/picking.h"

#include "engine/world/fields.h"
#include "engine/world/world.h"

namespace engine {

class Colliders : public Object {
public:
    void OnCreate() { OnPhase(Phase::Physics).Add(this, &Colliders::CheckTriggers); }

    std::vector<BoxCollider*> live;

private:
    void CheckTriggers() {
        for (BoxCollider* trigger : live) {
            if (trigger->isTrigger) FindEntries(*trigger);
        }
        // Events wait until the comparing is done, as a handler may enable or disable boxes and so
        // change live. An earlier handler may also have ended either box, hence the tests.
        for (const auto& [trigger, other] : entries) {
            if (trigger && other && other->IsLive()) trigger->onTriggerEnter.Raise(other);
        }
        entries.clear();
    }

    void FindEntries(BoxCollider& trigger) {
        const Bounds zone = trigger.WorldBounds();
        insideNow.clear();
        for (BoxCollider* other : live) {
            const Bounds box = other->WorldBounds();
            // Touching counts as overlapping: a zone that ends at 5 meets a box that starts at 5.
            const bool overlaps = all(lessThanEqual(zone.min, box.max)) && all(lessThanEqual(box.min, zone.max));
            if (other == &trigger || !overlaps) continue;
            insideNow.emplace_back(other);
            // Only newcomers are reported; a box that leaves and returns is reported again. Leases
            // are compared, so a pooled box that was returned and reused counts as new.
            if (std::ranges::count(trigger.inside, insideNow.back()) == 0) entries.emplace_back(trigger, other);
        }
        trigger.inside = insideNow;
    }

    std::vector<Lease<BoxCollider>> insideNow;
    std::vector<std::pair<Handle<BoxCollider>, Handle<BoxCollider>>> entries;
};

namespace {

/// How far along a ray of unit direction it enters the box.
std::optional<float> EntryDistance(const Ray& ray, const BoxCollider& box, float maxDistance) {
    const Mat4& matrix = box.node->WorldMatrix();
    const Vec3 toCenter = Transform(matrix, box.center) - ray.origin;

    // Nearly every box is far from the ray; a sphere around it settles that cheaply.
    const Mat3 axes(matrix);
    const Vec3 half = glm::abs(box.size) * 0.5f;
    // Half the box's extent along each world axis. No corner lies farther from the center than the
    // length of this, which serves as the sphere's radius.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    const Vec3 miss = toCenter - ray.direction * std::clamp(glm::dot(toCenter, ray.direction), 0.f, maxDistance);
    // A box flattened on any axis has no inverse and is never hit.
    if (glm::dot(miss, miss) > glm::dot(reach, reach) || glm::determinant(axes) == 0) return std::nullopt;

    const Mat3 toLocal = glm::inverse(axes);
    // The direction isn't normalized again after the change of space, so distances along it are
    // still world distances.
    const Vec3 origin = toLocal * -toCenter, direction = toLocal * ray.direction;
    float enter = -std::numeric_limits<float>::max(), leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces never crosses them: it misses if it starts outside them, and
        // otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float a = (-half[axis] - origin[axis]) / direction[axis];
        const float b = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // From -5 towards a box of half size 1, the ray enters at 4 and leaves at 6; a limit of 3
    // makes that a miss. A ray that starts inside has a negative entry and doesn't hit that box.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

void BoxCollider::Bind(Fields& fields) {
    BIND(center, size, isTrigger);
}

void BoxCollider::OnEnable() {
    Service<Colliders>().live.push_back(this);
}

void BoxCollider::OnDisable() {
    if (auto* colliders = FindService<Colliders>()) std::erase(colliders->live, this);
    // Boxes still in the zone count as new when the trigger is enabled again.
    inside.clear();
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit> nearest;
    for (BoxCollider* box : Service<Colliders>().live) {
        if (!(layers & MaskOf(box->node->layer))) continue;
        // Each hit shortens the ray for the boxes after it, so whatever still hits is at least as
        // near and can replace it outright.
        const auto distance = EntryDistance(unit, *box, nearest ? nearest->distance : maxDistance);
        if (distance) nearest = RayHit{box, box->node, unit.origin + unit.direction * *distance, *distance};
    }
    return nearest;
}

}  // namespace engine
