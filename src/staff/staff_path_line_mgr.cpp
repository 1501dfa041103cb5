/*
 * Finds the scene's path line for a role and hands out its nodes or its walk graph.
 */
#include "staff/staff_path_line_mgr.h"

#include "engine/world/fields.h"

namespace staff {

void PathLine::Bind(Fields& fields) {
    BIND(staffId, borthPoints, workPoints, navPaths);
}

void StaffPathLineMgr::Bind(Fields& fields) {
    BIND(pathLines);
}

// The pointer goes into `pathLines`, so don't keep it past a change to that vector.
const PathLine* StaffPathLineMgr::LineOf(int type) const {
    const auto found = std::ranges::find(pathLines, type, &PathLine::staffId);
    return found == pathLines.end() ? nullptr : &*found;
}

std::vector<Handle<Node>> StaffPathLineMgr::GetAllPointsTf(int type, int borth, int workLine, int navLine) const {
    const PathLine* line = LineOf(type);
    if (!line) return {};
    // Callers rely on this order. An index out of range throws, unlike an unknown role.
    return {line->borthPoints.at(borth), line->workPoints.at(workLine), line->navPaths.at(navLine)};
}

customers::WalkGraph StaffPathLineMgr::GetNavPathLine(int type, int navLine) const {
    const PathLine* line = LineOf(type);
    if (!line) return {};
    return line->navPaths.at(navLine)->GetAllInChildren<customers::BFSNode>(Search::IncludeHidden);
}

}  // namespace staff
