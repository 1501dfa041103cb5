/*
 * Tells what blocks a straight walk over a floor plan and finds the shortest way round it.
 * Obstacle clips the walk against rectangles grown by a margin, and FindWay searches over the
 * corners of such rectangles, asking Obstacle which of them see each other. Both read the solids
 * afresh at each call, so the solids must be in place before a way is asked for.
 */
#include "bake/plans/floor_map.h"

namespace bake {
namespace {

constexpr float kSameFloor = 0.1f;
/// Half a person's width.
constexpr float kElbowRoom = 0.3f;
/// Ways turn a little wider than they must, so that rounding can't close them.
constexpr float kCornerRoom = kElbowRoom + 0.08f;

Rect Grown(const Rect& area, float by) {
    return {area.min - by, area.max + by};
}

// Narrows the share of the walk that lies inside on both axes: from (0,2) to (4,2) across the
// square (1,1)-(3,3) leaves 0.25 to 0.75. Skirting an edge doesn't count. A walk of no length
// crosses if its point lies strictly inside, which is how FindWay tests a corner.
bool Crosses(const Rect& area, Vec2 from, Vec2 to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float step = to[axis] - from[axis];
        if (step == 0) {
            if (from[axis] <= area.min[axis] || from[axis] >= area.max[axis]) return false;
            continue;
        }
        const float low = (area.min[axis] - from[axis]) / step, high = (area.max[axis] - from[axis]) / step;
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter < leave;
}

}  // namespace

bool FloorMap::ClimbsStairs(Vec3 from, Vec3 to) const {
    constexpr float kLanding = 0.5f;
    return std::ranges::any_of(solids, [&](const Solid& solid) {
        const Rect reach = Grown(solid.area, kLanding);
        return solid.isStairs && reach.Contains(Flat(from)) && reach.Contains(Flat(to));
    });
}

const Solid* FloorMap::Obstacle(Vec3 from, Vec3 to, float margin) const {
    static const Solid kThinAir{.name = "thin air, between floors"};
    if (std::abs(from.y - to.y) > kSameFloor) return ClimbsStairs(from, to) ? nullptr : &kThinAir;

    for (const Solid& solid : solids) {
        if (std::abs(solid.floor - from.y) > kSameFloor) continue;
        if (solid.isSeat && (solid.area.Contains(Flat(from)) || solid.area.Contains(Flat(to)))) continue;
        if (Crosses(Grown(solid.area, margin), Flat(from), Flat(to))) return &solid;
    }
    return nullptr;
}

// A shortest way among rectangles turns only at their corners, so this is A* over the corners that see each other.
std::vector<Vec3> FloorMap::FindWay(Vec3 from, Vec3 to) const {
    struct Stop {
        Vec3 place;
        float cost = std::numeric_limits<float>::infinity();
        int previous = -1;
        bool done = false;
    };
    constexpr int kGoal = 1;
    std::vector<Stop> stops{{from, 0}, {to}};
    for (const Solid& solid : solids) {
        if (std::abs(solid.floor - from.y) > kSameFloor) continue;
        const Rect around = Grown(solid.area, kCornerRoom);
        for (const float x : {around.min.x, around.max.x}) {
            for (const float z : {around.min.y, around.max.y}) {
                const Vec3 corner(x, from.y, z);
                if (!Obstacle(corner, corner, kElbowRoom)) stops.push_back({corner});
            }
        }
    }

    const auto promise = [&](const Stop& stop) {
        return stop.done ? std::numeric_limits<float>::infinity() : stop.cost + glm::distance(stop.place, to);
    };
    // The straight distance to the goal never exceeds the real one, so once the goal is the best
    // stop its cost is final. Infinity as the best promise means that no reachable stop is left.
    while (!stops[kGoal].done) {
        const auto current = std::ranges::min_element(stops, {}, promise);
        if (std::isinf(promise(*current))) return {};
        current->done = true;
        for (Stop& next : stops) {
            const float cost = current->cost + glm::distance(current->place, next.place);
            // Obstacle goes through the solids, so it is asked last, for stops that would get
            // cheaper.
            if (next.done || cost >= next.cost || Obstacle(current->place, next.place, kElbowRoom)) continue;
            next.cost = cost;
            next.previous = static_cast<int>(current - stops.begin());
        }
    }

    // Even when both ends are one point the way holds two entries, which AddLine counts on when it
    // cuts off the ends.
    std::vector<Vec3> way;
    for (int at = kGoal; at >= 0; at = stops[at].previous) way.insert(way.begin(), stops[at].place);
    return way;
}

}  // namespace bake
