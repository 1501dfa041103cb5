/*
 * Follows walks one straight stretch at a time and tests each against the floor map. A Walk
 * remembers where it has got to; Along, Back and Over all come down to To, which records the
 * stretch in the survey that the walks share. Note gathers the problems and leaves out repeats.
 */
#include "bake/plans/survey.h"

#include <ranges>

#include "scene/lane_offset.h"

namespace bake {

using namespace customers;

namespace {

/// A walk over a graph is a mistake if it is this many times as long as the crow flies, plus the slack.
constexpr float kWorstDetour = 2.5f, kDetourSlack = 8;

float LengthOf(const std::vector<Vec3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

Survey::Walk& Survey::Walk::To(Vec3 point) {
    // The walk moves on even if the stretch has been seen before, so the next one starts from the
    // right place.
    const Vec3 start = std::exchange(here, point);
    // Keyed by the exact coordinates and the direction: there and back are two stretches, but a
    // second walk over the same one adds nothing.
    if (!survey.walked.insert({start.x, start.y, start.z, point.x, point.y, point.z}).second) return *this;

    const Vec3 from = survey.planNode->ToLocal(start), to = survey.planNode->ToLocal(point);
    const Solid* solid = survey.map.Obstacle(from, to);
    survey.legs.push_back({from, to, solid != nullptr});
    if (solid) survey.Note(fmt::format("{} crosses {}", what, solid->name), start, point);
    return *this;
}

Survey::Walk& Survey::Walk::Along(const Points& line) {
    for (const Handle<Node>& point : line) To(point);
    return *this;
}

Survey::Walk& Survey::Walk::Back(const Points& line) {
    for (const Handle<Node>& point : line | std::views::reverse) To(point);
    return *this;
}

Survey::Walk& Survey::Walk::Over(const WalkGraph& graph, Handle<Node> goal, Lanes lanes, Handle<Node> plannedAt) {
    const Vec3 start = plannedAt ? plannedAt->Position() : here, target = goal->Position();
    std::vector<Vec3> path = BFS_Mgr::GetMoveList(graph, start, target);
    // A path that stops short of the node nearest the goal found no way through.
    if (path.back() != graph[BFS_Mgr::NearestIndex(graph, target)]->Pos()) {
        survey.Note(what + " meets a dead end", start, target);
    } else if (LengthOf(path) > kWorstDetour * glm::distance(start, target) + kDetourSlack) {
        survey.Note(what + " goes a long way round", start, target);
    }
    if (lanes == Lanes::Kept) path = scene::LocalCommonUtil::CalOffPath(start, std::move(path));
    // Starts from `here`, even if the path was planned from elsewhere, so the stretch that joins
    // the two is tested as well.
    for (const Vec3 point : path) To(point);
    return *this;
}

void Survey::Note(const std::string& problem, Vec3 from, Vec3 to) {
    // Compared before the coordinates are added, so the same kind of walk into the same solid is
    // reported once, at the first place found.
    if (!noted.insert(problem).second) return;
    const Vec3 a = planNode->ToLocal(from), b = planNode->ToLocal(to);
    problems.push_back(fmt::format("{}, from {:.2f} {:.2f} to {:.2f} {:.2f}", problem, a.x, a.z, b.x, b.z));
}

}  // namespace bake
