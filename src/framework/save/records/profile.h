// The player's settings and profile, and the rivals and rewards of the leaderboard.
#pragma once

#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct GameComSettingSer {
    /// -1 until a language is chosen.
    int sLanguageIndex = -1;
    bool isSaveData = true;

    SAVED_FIELDS("Orvane.GameComSettingSer", sLanguageIndex, isSaveData)
};

struct PlayerIconData {
    int id = 0;
    bool isNew = false;

    SAVED_FIELDS("PlayerIconData", id, isNew)
};

struct PlayerInfo {
    RecordList<PlayerIconData> playerIcons;
    int iconId = 0;
    int roseCount = 0;
    std::optional<std::string> name;
    int lastRank = 0;
    /// The midnight that began this reward period, in seconds since 1970.
    std::int64_t getAwardTime = 0;

    SAVED_FIELDS("PlayerInfo", playerIcons, iconId, roseCount, name, lastRank, getAwardTime)
};

struct RobotData {
    /// From 1; -1 is the player's own row in a shown list.
    int id = 0;
    int iconId = 0;
    int roseCount = 0;
    /// Given when the rival is first shown.
    std::optional<std::string> name;

    SAVED_FIELDS("RobotData", id, iconId, roseCount, name)
};

struct RobotDataSer {
    RecordList<RobotData> robots;

    SAVED_FIELDS("RobotDataSer", robots)
};

struct RankAwardData {
    /// 1 diamonds, 2 an income boost.
    int type = 0;
    /// Diamonds, or hours.
    int count = 0;
    /// The boost in percent; -1 for diamonds.
    int rate = 0;

    SAVED_FIELDS("RankAwardData", type, count, rate)
};

struct RankAwardDataSer {
    /// Earned but not yet claimed.
    RecordList<RankAwardData> awards;

    SAVED_FIELDS("RankAwardDataSer", awards)
};

}  // namespace framework
