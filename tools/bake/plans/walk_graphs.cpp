/*
 * Makes the nodes of walk graphs as scene source. Both builders collect a list of places, then
 * leave it to Nodes to write one BFSNode for each. Reach is set by a radius, so links aren't
 * listed: Nodes names the neighbours in reach that a node must not lead to. AisleGraph allows only
 * the steps that it laid along an aisle, and LatticeGraph any straight way that is clear of
 * obstacles.
 */
#include "bake/plans/walk_graphs.h"

#include <functional>
#include <set>

#include "engine/world/fields.h"

namespace bake {
namespace {

// The radius must be longer than the spacing, or neighbours along an aisle would be out of each
// other's reach.
constexpr float kAisleSpacing = 1.4f, kAisleRadius = 1.6f;
/// With a long reach a walker strides past furniture, instead of feeling its way round it and walling itself in.
constexpr float kLatticeSpacing = 0.7f, kLatticeRadius = 4.3f, kLatticeRoom = 0.22f;
constexpr float kSamePlace = 0.01f;

/// Each node shuts out those within its radius that it must not lead to.
std::vector<Element> Nodes(const std::vector<Vec3>& places, float radius, const std::function<bool(int, int)>& leads) {
    std::vector<Element> nodes;
    for (int from = 0; from < std::ssize(places); ++from) {
        std::string excluded;
        for (int to = 0; to < std::ssize(places); ++to) {
            // The reach is taken slightly too long, so that a pair right at the radius is shut out
            // by name and doesn't hang on rounding.
            const bool inReach = to != from && glm::distance(places[from], places[to]) < radius + kSamePlace;
            // Refers to a node by its number in the list, so the order of the result must be kept.
            if (inReach && !leads(from, to)) excluded += fmt::format("@../[{}] ", to);
        }
        const Element component{.tag = "BFSNode", .attributes = {{"radius", ToText(radius)}, {"noGoNodes", excluded}}};
        nodes.push_back({.tag = "node", .attributes = {{"pos", ToText(places[from])}}, .children = {component}});
    }
    return nodes;
}

// Clamping to the box between the ends gives the nearest point on the aisle only because aisles
// run along x or z.
bool LiesOn(const Aisle& aisle, Vec3 point) {
    const Vec3 nearest = glm::clamp(point, glm::min(aisle.from, aisle.to), glm::max(aisle.from, aisle.to));
    return glm::distance(nearest, point) < kSamePlace;
}

/// Its ends and its crossings with the others, in order.
std::vector<Vec3> Junctions(const Aisle& aisle, const std::vector<Aisle>& aisles) {
    std::vector<Vec3> junctions{aisle.from, aisle.to};
    for (const Aisle& other : aisles) {
        // One candidate fits an aisle along z and the other an aisle along x. For an aisle from 0
        // 0 0 to 10 0 0 and another from 4 0 -3 to 4 0 5, the second gives 4 0 0, which lies on
        // both. An aisle also meets itself here, which only repeats its start.
        for (const Vec3 crossing :
             {Vec3(aisle.from.x, aisle.from.y, other.from.z), Vec3(other.from.x, aisle.from.y, aisle.from.z)}) {
            if (LiesOn(aisle, crossing) && LiesOn(other, crossing)) junctions.push_back(crossing);
        }
    }
    std::ranges::sort(junctions, {}, [&](Vec3 each) { return glm::distance(each, aisle.from); });
    return junctions;
}

// Adds the place if none is near enough, so aisles that cross share one node and are joined there.
int IndexOf(std::vector<Vec3>& places, Vec3 place) {
    const auto found = std::ranges::find_if(places, [&](Vec3 each) { return glm::distance(each, place) < kSamePlace; });
    if (found != places.end()) return static_cast<int>(found - places.begin());
    places.push_back(place);
    return static_cast<int>(places.size()) - 1;
}

}  // namespace

std::vector<Element> AisleGraph(const std::vector<Aisle>& aisles) {
    std::vector<Vec3> places;
    std::set<std::pair<int, int>> links;
    for (const Aisle& aisle : aisles) {
        const std::vector<Vec3> junctions = Junctions(aisle, aisles);
        int previous = IndexOf(places, aisle.from);
        for (std::size_t i = 1; i < junctions.size(); ++i) {
            // Rounded up so that no step is longer than the spacing: 3 units make 3 steps of 1. A
            // repeated junction is 0 away, makes no steps and so never divides by zero.
            const float steps = std::ceil(glm::distance(junctions[i - 1], junctions[i]) / kAisleSpacing);
            for (int step = 1; step <= steps; ++step) {
                const int next = IndexOf(places, Lerp(junctions[i - 1], junctions[i], step / steps));
                // Stored with the smaller number first, so one entry serves both directions. The
                // lookup below orders its pair the same way.
                links.insert(std::minmax(previous, next));
                previous = next;
            }
        }
    }
    return Nodes(places, kAisleRadius, [&](int from, int to) { return links.contains(std::minmax(from, to)); });
}

std::vector<Element> LatticeGraph(const FloorMap& map, Vec3 corner, Vec2 size, std::vector<Vec3> first) {
    std::vector<Vec3> places = std::move(first);
    const glm::ivec2 cells(size / kLatticeSpacing);
    // Centres the lattice in the rectangle: a side of 5 holds 7 cells, whose nodes span 4.2 and
    // leave 0.4 at either end.
    const Vec2 start = (size - Vec2(cells - 1) * kLatticeSpacing) / 2.f;
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const Vec2 offset = start + Vec2(column, row) * kLatticeSpacing;
            const Vec3 place = corner + Vec3(offset.x, 0, offset.y);
            // Also leaves out places within a solid whose floor is at exactly this height, apart
            // from what Obstacle finds.
            const bool onSeat = std::ranges::any_of(map.solids, [&](const Solid& solid) {
                return solid.floor == place.y && solid.area.Contains(Flat(place));
            });
            if (!onSeat && !map.Obstacle(place, place, kLatticeRoom)) places.push_back(place);
        }
    }
    // Slightly less room than the places themselves were given, so that rounding can't cut off a
    // node that only just fitted.
    return Nodes(places, kLatticeRadius,
                 [&](int from, int to) { return !map.Obstacle(places[from], places[to], kLatticeRoom - kSamePlace); });
}

}  // namespace bake
