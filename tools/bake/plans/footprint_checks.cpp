#include <set>

#include "bake/plans/scene_checks.h"
#include "economy/placed/build_item.h"
#include "engine/render/mesh.h"

namespace bake {

using namespace economy;

namespace {

/// What stands lower than a person's head is in the way; a rug or a plot under foot is not.
constexpr float kHeadHeight = 1.5f, kUnderFoot = 0.05f;
/// Bevels and rounding may lean out a little.
constexpr float kLean = 0.06f;
constexpr float kSameFloor = 0.1f;
constexpr float kBodyRadius = 0.1f;

bool IsCovered(const FloorMap& map, Vec2 point, float floor) {
    return std::ranges::any_of(map.solids, [&](const Solid& solid) {
        return std::abs(solid.floor - floor) <= kSameFloor &&
               Rect{solid.area.min - kLean, solid.area.max + kLean}.Contains(point);
    });
}

float DistanceTo(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length2 = glm::dot(along, along);
    const float share = length2 > 0 ? glm::clamp(glm::dot(point - a, along) / length2, 0.f, 1.f) : 0.f;
    return glm::distance(point, a + share * along);
}

struct Part {
    std::vector<std::array<Vec3, 3>> triangles;
    /// Of the whole part, on the floor.
    Rect extent;
};

Part InPlan(const MeshRenderer& renderer, const Node& plan) {
    Part part{.extent = {Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())}};
    if (!renderer.mesh) return part;
    const MeshGeometry& geometry = renderer.mesh->Geometry();
    const Mat4 toPlan = glm::inverse(plan.WorldMatrix()) * renderer.node->WorldMatrix();
    for (std::size_t i = 0; i + 2 < geometry.solid.size(); i += 3) {
        std::array<Vec3, 3>& corners = part.triangles.emplace_back();
        for (int c = 0; c < 3; ++c) {
            corners[c] = Transform(toPlan, geometry.vertices[geometry.solid[i + c]].position);
            part.extent = {glm::min(part.extent.min, Flat(corners[c])), glm::max(part.extent.max, Flat(corners[c]))};
        }
    }
    return part;
}

/// Where, in the plan's coordinates, a walk runs into the part outside the solids that walks go round. Someone who
/// sits on it, or in it, or stands at it, may brush it on the way.
std::optional<Vec2> InTheWay(const Part& part, const FloorMap& map, const std::vector<Survey::Leg>& legs, float floor) {
    std::vector<const Survey::Leg*> passing;
    for (const Survey::Leg& leg : legs) {
        const bool onFloor = std::abs(leg.from.y - floor) <= kSameFloor && std::abs(leg.to.y - floor) <= kSameFloor;
        const Rect reach{part.extent.min - kBodyRadius, part.extent.max + kBodyRadius};
        if (onFloor && !reach.Contains(Flat(leg.from)) && !reach.Contains(Flat(leg.to))) passing.push_back(&leg);
    }
    for (const auto& corners : part.triangles) {
        if (std::ranges::all_of(corners, [&](Vec3 p) { return p.y - floor < kUnderFoot; })) continue;
        for (const Vec3 p : corners) {
            if (p.y - floor >= kHeadHeight || IsCovered(map, Flat(p), floor)) continue;
            for (const Survey::Leg* leg : passing) {
                if (DistanceTo(Flat(p), Flat(leg->from), Flat(leg->to)) < kBodyRadius) return Flat(p);
            }
        }
    }
    return {};
}

}  // namespace

std::vector<std::string> BuildingsInTheWay(Handle<Node> scene, const FloorMap& map,
                                           const std::vector<Survey::Leg>& legs) {
    const Handle<Node> plan = scene->Find("Plan");
    std::vector<std::string> problems;
    for (const Handle<BuildItem>& item : scene->GetAllInChildren<BuildItem>(Search::IncludeHidden)) {
        const float floor = plan->ToLocal(item->node->Position()).y;
        for (int level = 1; level <= std::ssize(item->buildPos); ++level) {
            const Handle<Node> model = item->buildPos[level - 1]->Child(0);
            for (const Handle<MeshRenderer>& part : model->GetAllInChildren<MeshRenderer>(Search::IncludeHidden)) {
                // A door opens for whoever goes through it.
                if (part->node->name == "door") continue;
                const std::optional<Vec2> out = InTheWay(InPlan(*part, *plan), map, legs, floor);
                if (!out) continue;
                problems.push_back(fmt::format("building {} at level {} stands where people walk, at {:.2f} {:.2f}",
                                               item->id, level, out->x, out->y));
                break;
            }
        }
    }
    return problems;
}

}  // namespace bake
