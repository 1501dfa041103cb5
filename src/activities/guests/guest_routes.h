// The special guests' routes, by chapter and then by role. A route is a node whose children are its waypoints.
#pragma once

#include "engine/world/fields.h"
#include "namespaces.h"

namespace activities {

struct PathTransform {
    void Bind(Fields& fields) { BIND(paths); }
    /// Alternatives.
    std::vector<Handle<Node>> paths;
};

struct PathLine {
    void Bind(Fields& fields) { BIND(paths); }
    std::vector<PathTransform> paths;
};

struct ChapterPathLine {
    void Bind(Fields& fields) { BIND(paths); }
    std::vector<PathLine> paths;
};

}  // namespace activities
