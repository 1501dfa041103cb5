// How far the player has come: tutorial, missions, publicity, the tile game and the rating prompt.
#pragma once

#include "engine/core/big_integer.h"
#include "engine/core/ordered_map.h"
#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct GuideSer {
    int sCurGuideId = 0;
    bool sCloseGuide = false;
    /// Until the tutorial has set the record up.
    bool isInit = true;
    /// The finished guides.
    std::optional<std::vector<int>> sGuideIds;

    SAVED_FIELDS("Orvane.GuideSer", sCurGuideId, sCloseGuide, isInit, sGuideIds)
};

struct MissionSerData {
    /// -1 once the chain is finished.
    int curMisId = 0;
    /// 0 active, 1 complete, 3 reward claimed.
    int curMissionState = 0;
    int loginDay = 0;
    /// Gains by item id: during the current mission, and ever.
    OrderedMap<int, BigInteger> newItemNum;
    OrderedMap<int, BigInteger> totalItemNum;

    SAVED_FIELDS("MissionSerData", curMisId, curMissionState, loginDay, newItemNum, totalItemNum)
};

struct PublicizeSerData {
    /// The campaign, or -1 if none was ever started.
    int id = -1;
    /// Seconds since 1970.
    std::int64_t startTime = -1;
    std::int64_t endTime = -1;

    SAVED_FIELDS("Orvane.PublicizeSerData", id, startTime, endTime)
};

struct CubeSerData {
    int level = 1;

    SAVED_FIELDS("Orvane.CubeSerData", level)
};

struct PraiseGuideData {
    /// Minutes.
    int onlineTimeLength = 0;
    int loginTimes = 0;
    bool hasPraised = false;
    int refuseTimes = 0;
    bool isFirstGetRankAward = false;

    SAVED_FIELDS("PraiseGuideData", onlineTimeLength, loginTimes, hasPraised, refuseTimes, isFirstGetRankAward)
};

}  // namespace framework
