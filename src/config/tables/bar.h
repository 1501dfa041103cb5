// The bar's seats and serving times.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A level of one position of the bar area, for both chapters.
#define BarArea_COLUMNS(X) \
    X(int, id) \
    X(int, index) \
    X(int, areaId) \
    X(String, bz) \
    X(int, level) \
    X(float, time) \
    X(int, createRubbish) \
    X(Long, price) \
    X(float, moodValue) \
    X(int, needPower) \
    X(int, diffObj) \
    X(int, currencyType)
SINGLE_TABLE(BarArea, id)

/// Level block; the price reaches this row.
#define BarTakeTime_COLUMNS(X) \
    X(int, id) \
    X(float, time) \
    X(int, foodLevel) \
    X(int, price)
CHAPTER_TABLE(BarTakeTime, id)

// clang-format on

}  // namespace config
