// Hands cooks and cleaners their start points, work points and walk graphs.
#pragma once

#include "customers/routes/bfs_mgr.h"
#include "framework/base/singleton.h"

namespace staff {

struct PathLine {
    void Bind(Fields& fields);

    /// The role it serves, not one member of staff.
    int staffId = 0;
    std::vector<Handle<Node>> borthPoints, workPoints;
    /// Each has a walk graph somewhere below it.
    std::vector<Handle<Node>> navPaths;
};

class StaffPathLineMgr : public Singleton<StaffPathLineMgr> {
public:
    void Bind(Fields& fields) override;

    /// The enter path, the work line and the graph holder. Empty if no line serves the role.
    std::vector<Handle<Node>> GetAllPointsTf(int type, int borth, int workLine, int navLine) const;
    std::vector<Handle<Node>> GetAllPointsTf(int type, int borth, int workLine) const {
        return GetAllPointsTf(type, borth, workLine, workLine);
    }
    /// Empty if no line serves the role.
    customers::WalkGraph GetNavPathLine(int type, int navLine) const;

    std::vector<PathLine> pathLines;

private:
    const PathLine* LineOf(int type) const;
};

}  // namespace staff
