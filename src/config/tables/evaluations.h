// What customers say, and the faces they pull.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// The comments for one situation: an event type and its param.
#define NewEvaluate_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, EvaEventType) \
    X(int, param) \
    X(Ints, Eva) \
    X(int, EveType) \
    X(int, IDType) \
    X(Ints, SplId) \
    X(int, Prob)
SINGLE_TABLE(NewEvaluate, ID)

/// Expressions and their weights: 1 ground hall, 2 upstairs, 3 terrace, 4 bar.
#define CusDiningExpression_COLUMNS(X) \
    X(int, ID) \
    X(String, BZ) \
    X(Ints, ExpressId) \
    X(Ints, ShowRatio)
SINGLE_TABLE(CusDiningExpression, ID)

// clang-format on

}  // namespace config
