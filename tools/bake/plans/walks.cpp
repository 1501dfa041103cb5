/*
 * Sends the people of a finished scene along their routes, so that the survey can note what they
 * run into. SurveyWalks takes the routes from the scene's components and passes one Survey through
 * a function for each kind of person. Fixed paths are followed point by point, while rounds are
 * tried between pairs of stops over a graph. Lists are indexed without tests, so MissingPoints
 * must have found nothing short.
 */
#include "bake/plans/walks.h"

#include "activities/guests/customer_spe_mgr.h"
#include "customers/customer_mgr.h"
#include "staff/staff_controller.h"
#include "staff/staff_path_line_mgr.h"

namespace bake {

using namespace customers;
using enum Survey::Lanes;

namespace {

/// From each point to each other, over the graph.
void WalkBetween(Survey& survey, const WalkGraph& graph, const Points& starts, const Points& goals, const char* what) {
    // Tries every pair in both lists, so 5 stops used as both make 25 walks. Over ends at the node
    // nearest the goal, and To adds the last stretch.
    for (const Handle<Node>& start : starts) {
        for (const Handle<Node>& goal : goals) survey.From(start, what).Over(graph, goal, Ignored).To(goal);
    }
}

// Compares exact positions. A second stop at the same spot would only repeat the walks of the
// first.
void AddIfElsewhere(Points& points, Handle<Node> point) {
    const auto coincides = [&](const Handle<Node>& other) { return other->Position() == point->Position(); };
    if (std::ranges::none_of(points, coincides)) points.push_back(point);
}

void WalkPorters(Survey& survey, const staff::StaffPoints& points, const WalkGraph& aisles, int chapter) {
    Points stops;
    for (const Handle<Node>& path : points.stockEnterPath) {
        survey.From(path->Child(0), "a porter's way in").Along(path->Children());
        // The two ends of the way in are stops of the round as well, so porters are also walked to
        // and from them.
        AddIfElsewhere(stops, path->Child(0));
        AddIfElsewhere(stops, path->Children().back());
    }
    for (const Handle<Node>& pickUp : points.stockPickUpPoint) stops.push_back(pickUp->Child(0));
    for (const Node* level : points.stockPutOnPoint->Child(chapter - 1)->ChildList()) {
        for (int slot = 0; slot < level->ChildCount(); ++slot) {
            // The vending slot is no stop on a porter's round.
            if (slot != kVendingSlot) AddIfElsewhere(stops, level->Child(slot));
        }
    }
    WalkBetween(survey, aisles, stops, stops, "a porter's round");
}

void WalkCooks(Survey& survey, const staff::StaffPoints& points, const WalkGraph& kitchen) {
    const Points handOvers = points.connectPoints->Children();
    // A cook may go back to either end of a line or to another hand-over point, so the homes
    // include all of these.
    Points homes = handOvers;
    for (const Node* line : points.cookPath->ChildList()) {
        const Points places = line->Children();
        survey.From(places[0], "a cook's line").Along(places);
        homes.insert(homes.end(), {places.front(), places.back()});
        for (const Handle<Node>& place : places) {
            // Straight from each place to each hand-over, without the graph. Only the way back is
            // planned over it.
            for (const Handle<Node>& handOver : handOvers) survey.From(place, "a cook's way to the pass").To(handOver);
        }
    }
    WalkBetween(survey, kitchen, handOvers, homes, "a cook's way back");
}

void WalkCleaners(Survey& survey, const staff::StaffPathLineMgr& lines) {
    for (int cleaner = 0; cleaner < std::ssize(kCleanerLines); ++cleaner) {
        // By their use below, the three entries are the way in, the work points and the holder of
        // the graph.
        const Points found = lines.GetAllPointsTf(kCleanerRole, cleaner, kCleanerLines[cleaner]);
        const Points enterPath = found[0]->Children();
        survey.From(enterPath[0], "a cleaner's way in").Along(enterPath);
        Points stops = found[1]->Children();
        // The round also starts and ends where the way in stops, which ties the two together.
        stops.push_back(enterPath.back());
        const WalkGraph graph = found[2]->Child(0)->GetAllInChildren<BFSNode>(Search::IncludeHidden);
        WalkBetween(survey, graph, stops, stops, "a cleaner's round");
    }
}

void WalkGuests(Survey& survey, const activities::PathLine& roles) {
    for (const activities::PathTransform& role : roles.paths) {
        // Along begins with the point that the walk starts from, so the first stretch has no
        // length and tests just that spot.
        for (const Handle<Node>& route : role.paths)
            survey.From(route->Child(0), "a guest's route").Along(route->Children());
    }
}

}  // namespace

Survey SurveyWalks(Handle<Node> scene, const FloorMap& map, int chapter) {
    // The survey keeps a reference to the map, so the map must outlive the result. Positions are
    // turned into the coordinates of the "Plan" node, which are the map's own.
    Survey survey(map, scene->Find("Plan"));
    const CustomerRoutes& routes = *scene->GetInChildren<CustomerMgr>();
    WalkCustomers(survey, routes);

    const staff::StaffPoints& points = *scene->GetInChildren<staff::StaffController>();
    const staff::StaffPathLineMgr& lines = *scene->GetInChildren<staff::StaffPathLineMgr>();
    // Porters use the same graph as the customers' routes, while cooks and cleaners have their
    // own.
    WalkPorters(survey, points, routes.bfs, chapter);
    WalkCooks(survey, points, lines.GetNavPathLine(kCookRole, 0));
    WalkCleaners(survey, lines);

    const activities::CustomerSpeMgr& guests = *scene->GetInChildren<activities::CustomerSpeMgr>();
    WalkGuests(survey, guests.pathLines.paths[chapter - 1]);
    WalkGuests(survey, guests.leaveTf.paths[chapter - 1]);
    return survey;
}

}  // namespace bake
