// Walks routes over a plan as the game would, and notes what they run into.
#pragma once

#include <set>

#include "bake/plans/floor_map.h"
#include "customers/routes/customer_routes.h"

namespace bake {

class Survey {
public:
    enum class Lanes { Kept, Ignored };

    /// A route in the making, in the world's coordinates.
    class Walk {
    public:
        Walk& To(Vec3 point);
        Walk& To(Handle<Node> point) { return To(point->Position()); }
        Walk& Along(const customers::Points& line);
        Walk& Back(const customers::Points& line);
        /// Over the graph as far as the node nearest the goal, but not to the goal itself. The game sometimes plans
        /// a walk from somewhere other than where it will begin: that is `plannedAt`.
        Walk& Over(const customers::WalkGraph& graph, Handle<Node> goal, Lanes lanes, Handle<Node> plannedAt = {});

    private:
        friend class Survey;
        Walk(Survey& survey, std::string what, Vec3 start) : survey(survey), what(std::move(what)), here(start) {}

        Survey& survey;
        std::string what;
        Vec3 here;
    };

    /// The map is in the coordinates of `planNode`.
    Survey(const FloorMap& map, Handle<Node> planNode) : map(map), planNode(planNode) {}

    Walk From(Handle<Node> start, std::string what) { return {*this, std::move(what), start->Position()}; }

    /// A straight stretch that someone walks, in the plan's coordinates.
    struct Leg {
        Vec3 from, to;
        bool blocked;
    };
    std::vector<Leg> legs;
    /// One line for each kind of walk and each thing in its way.
    std::vector<std::string> problems;

private:
    void Note(const std::string& problem, Vec3 from, Vec3 to);

    const FloorMap& map;
    Handle<Node> planNode;
    std::set<std::array<float, 6>> walked;
    std::set<std::string> noted;
};

}  // namespace bake
