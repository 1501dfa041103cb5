// The furniture of the dining areas and the toilets.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A level of an item upstairs; index is its position, or -1. The price reaches this row.
#define SecondFloorArea_COLUMNS(X) \
    X(int, id) \
    X(int, index) \
    X(int, areaId) \
    X(String, bz) \
    X(int, level) \
    X(float, time) \
    X(float, takeMealTime) \
    X(int, createRubbish) \
    X(Long, price) \
    X(float, moodValue) \
    X(int, needPower) \
    X(int, diffObj) \
    X(int, currencyType) \
    X(int, maxLevel)
CHAPTER_TABLE(SecondFloorArea, id)

/// The same for the ground hall, whose position column is pos.
#define NormalArea_COLUMNS(X) \
    X(int, id) \
    X(int, pos) \
    X(int, areaId) \
    X(String, bz) \
    X(int, level) \
    X(float, time) \
    X(float, takeMealTime) \
    X(int, createRubbish) \
    X(Long, price) \
    X(int, moodValue) \
    X(int, needPower) \
    X(int, diffObj) \
    X(int, currencyType) \
    X(int, maxLevel)
CHAPTER_TABLE(NormalArea, id)

/// The same for the terrace.
#define TerreceArea_COLUMNS(X) \
    X(int, id) \
    X(int, index) \
    X(int, areaId) \
    X(String, bz) \
    X(int, level) \
    X(float, time) \
    X(float, takeMealTime) \
    X(int, createRubbish) \
    X(Long, price) \
    X(float, moodValue) \
    X(int, needPower) \
    X(int, diffObj) \
    X(int, currencyType) \
    X(int, maxLevel)
CHAPTER_TABLE(TerreceArea, id)

/// The same for the toilets; Good is a number of good reviews.
#define ToiletArea_COLUMNS(X) \
    X(int, id) \
    X(int, index) \
    X(int, areaId) \
    X(String, bz) \
    X(int, level) \
    X(float, time) \
    X(int, createRubbish) \
    X(Long, price) \
    X(float, moodValue) \
    X(int, Good) \
    X(int, diffObj) \
    X(int, currencyType) \
    X(int, maxLevel)
CHAPTER_TABLE(ToiletArea, id)

/// A special decoration, which one purchase takes to this level.
#define DecorationSp_COLUMNS(X) \
    X(int, id) \
    X(String, zs) \
    X(int, level)
CHAPTER_TABLE(DecorationSp, id)

/// An item's name and icon at one level.
#define RepastBase_COLUMNS(X) \
    X(int, id) \
    X(int, areaId) \
    X(String, bz) \
    X(int, type) \
    X(int, level) \
    X(Ints, name) \
    X(Ints, desc) \
    X(int, star) \
    X(String, asset) \
    X(int, diffObj)
CHAPTER_TABLE(RepastBase, id)

/// One place in each area's list: [id], [id, position], or [0] at the end.
#define RepastOrder_COLUMNS(X) \
    X(int, order) \
    X(Ints, normalIndex) \
    X(Ints, terraceIndex) \
    X(Ints, FloorIndex) \
    X(Ints, BarIndex) \
    X(Ints, ToiletIndex) \
    X(Ints, SideboardIndex) \
    X(Ints, KitchenIndex)
CHAPTER_LIST(RepastOrder)

// clang-format on

}  // namespace config
