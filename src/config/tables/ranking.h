// The rose leaderboard.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A band of a new game's rivals.
#define RankingListInitData_COLUMNS(X) \
    X(int, id) \
    X(Ints, roseCount) \
    X(int, weight) \
    X(Ints, increaseCount) \
    X(Ints, increaseCount2)
SINGLE_TABLE(RankingListInitData, id)

/// A band of the player's roses, ascending.
#define RankRule_COLUMNS(X) \
    X(int, id) \
    X(int, roseCount) \
    X(int, number) \
    X(Ints, addCount)
SINGLE_TABLE(RankRule, id)

/// The reward of a band of ranks, ascending.
#define RankAward_COLUMNS(X) \
    X(int, id) \
    X(int, rankRange) \
    X(int, diamondAward) \
    X(Ints, incomeBuff)
SINGLE_TABLE(RankAward, id)

// clang-format on

}  // namespace config
