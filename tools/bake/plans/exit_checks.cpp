#include "bake/plans/scene_checks.h"
#include "customers/customer_mgr.h"
#include "engine/world/picking.h"

namespace bake {

using namespace customers;

namespace {

/// The usher looks this far across the way out.
constexpr float kUsherReach = 3;
/// A customer's body, which is what the usher's look and the exit's trigger meet.
constexpr float kBodyRadius = 0.25f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceTo(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length2 = glm::dot(along, along);
    const float share = length2 > 0 ? glm::clamp(glm::dot(point - a, along) / length2, 0.f, 1.f) : 0.f;
    return glm::distance(point, a + share * along);
}

/// How near two stretches of floor come to each other.
float Gap(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // A negative product means that the ends of one stretch lie on opposite sides of the other's
    // line; a true crossing needs both. For (0,0)-(2,0) and (1,-1)-(1,1) each product is -4, so
    // the gap is 0. Stretches that merely touch or are parallel are settled by the distances from
    // their ends.
    const float ab = Cross(b - a, c - a) * Cross(b - a, d - a), cd = Cross(d - c, a - c) * Cross(d - c, b - c);
    if (ab < 0 && cd < 0) return 0;
    return std::min({DistanceTo(a, c, d), DistanceTo(b, c, d), DistanceTo(c, a, b), DistanceTo(d, a, b)});
}

bool Enters(const Rect& area, Vec2 a, Vec2 b) {
    const Rect reach{area.min - kBodyRadius, area.max + kBodyRadius};
    constexpr int kSteps = 64;
    // Tests 65 points, so a stretch 16 long is sampled at steps of 0.25.
    for (int step = 0; step <= kSteps; ++step) {
        if (reach.Contains(glm::mix(a, b, static_cast<float>(step) / kSteps))) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> UnseenExits(Handle<Node> scene) {
    const CustomerRoutes& routes = *scene->GetInChildren<CustomerMgr>();
    std::vector<Vec2> way;
    for (const int line : {0, 3}) {
        for (const Handle<Node>& point : routes.leaveTf.at(line).tfs)
            way.push_back({point->Position().x, point->Position().z});
    }

    std::vector<std::string> problems;
    const Handle<Node> trigger = scene->FindDeep("ExitTrigger");
    const Bounds box = trigger->Get<BoxCollider>()->WorldBounds();
    const Rect floor{{box.min.x, box.min.z}, {box.max.x, box.max.z}};
    bool entered = false;
    for (std::size_t i = 1; i < way.size(); ++i) entered = entered || Enters(floor, way[i - 1], way[i]);
    // Only there do the leavers give back their seats.
    if (!entered) problems.emplace_back("the way out misses the exit's trigger");

    const Handle<Node> usher = scene->FindDeep("usherPos");
    const Vec2 from(usher->Position().x, usher->Position().z);
    const Vec2 to = from + kUsherReach * Vec2(usher->Right().x, usher->Right().z);
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < way.size(); ++i) nearest = std::min(nearest, Gap(from, to, way[i - 1], way[i]));
    if (nearest > kBodyRadius) problems.emplace_back("the usher can't see the way out");
    return problems;
}

}  // namespace bake
