// The saved state of a chapter's stalls, equipment and decorations.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct BuildDataModel {
    BuildDataModel() = default;
    BuildDataModel(int type, int id, int level, int pos, int commboType, int areaIndex)
        : id(id), type(type), level(level), pos(pos), areaIndex(areaIndex), commboType(commboType) {}

    int id = 0;
    /// 1 stall, 2 equipment, 3 decoration.
    int type = 0;
    /// -1 absent from this chapter, 0 not built yet.
    int level = 0;
    /// The slot in the scene's list for its type, from 1; in an event about one position, that position, from 0.
    int pos = 0;
    int areaIndex = 0;
    /// 1 if it is made of positions, which then carry the real levels.
    int commboType = 0;
    int index = 0;

    SAVED_FIELDS("Orvane.BuildDataModel", id, type, level, pos, areaIndex, commboType, index)
};

/// One position of a build that has several, such as a row of seats.
struct BuildComModel {
    int pos = 0;
    int level = 0;

    SAVED_FIELDS("Orvane.BuildComModel", pos, level)
};

struct BuildSerData {
    OrderedMap<int, std::shared_ptr<BuildDataModel>> sUserBuildDir;
    OrderedMap<int, RecordList<BuildComModel>> sBuildCommbo;
    bool sIsInit = true;
    std::vector<int> restSeat;
    /// The most stars the chapter can give.
    int allStartNum = 0;

    SAVED_FIELDS("Orvane.BuildSerData", sUserBuildDir, sBuildCommbo, sIsInit, restSeat, allStartNum)
};

}  // namespace framework
