// The stalls: their foods, levels, places, stock and unlock order.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A stall, the bar or the vending machine.
#define StallFood_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(Ints, FoodName) \
    X(Ints, foodDesc) \
    X(Ints, initName) \
    X(Ints, initDesc) \
    X(Ints, title) \
    X(Ints, desc) \
    X(String, FoodIcon) \
    X(String, FoodIconAB) \
    X(String, stallSmallIcon) \
    X(String, stallSmallIconAB) \
    X(int, star) \
    X(int, initPower) \
    X(Long, baseSell) \
    X(Long, baseUpgrade) \
    X(Long, buildPrice) \
    X(int, currencyType)
CHAPTER_TABLE(StallFood, ID)

/// One of a stall's four food stages.
#define StallLevel_COLUMNS(X) \
    X(int, ID) \
    X(int, Level) \
    X(String, bz) \
    X(int, FoodMaxLevel) \
    X(Long, FoodSell) \
    X(Long, AddFoodPrice) \
    X(Long, FoodPrice) \
    X(BigInteger, BuildPrice) \
    X(int, occupyPower) \
    X(int, foodCount) \
    X(String, foodIcon) \
    X(String, FoodIconAB) \
    X(Ints, foodName) \
    X(Ints, foodIntro)
CHAPTER_TABLE(StallLevel, ID)

/// Level blocks; each row adds a place: 1 at the counter, 2 in the queue, 3 a bar seat.
#define StallCapacity_COLUMNS(X) \
    X(int, id) \
    X(String, bz) \
    X(Ints, pos) \
    X(int, type) \
    X(int, foodLevel) \
    X(int, occupyPower) \
    X(int, stallLevel) \
    X(Long, price)
CHAPTER_TABLE(StallCapacity, id)

/// Level blocks; the price leaves this row.
#define StallInventory_COLUMNS(X) \
    X(int, id) \
    X(String, bz) \
    X(int, inventory) \
    X(int, foodLevel) \
    X(int, occupyPower) \
    X(BigInteger, price)
CHAPTER_TABLE(StallInventory, id)

/// Level blocks by build level: seconds at the counter.
#define StallTime_COLUMNS(X) \
    X(int, id) \
    X(String, bz) \
    X(float, time) \
    X(int, foodLevel) \
    X(int, price)
CHAPTER_TABLE(StallTime, id)

/// Puts a stall (Type 1) or an area (2) in an unlock group; -1 is open from the start.
#define StallUnlockOrder_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, UnLockOrder) \
    X(int, Type)
CHAPTER_TABLE(StallUnlockOrder, ID)

/// Places the animations that decorate a stall at one build level.
#define Stall_COLUMNS(X) \
    X(int, ID) \
    X(int, Level) \
    X(String, SPBundleName) \
    X(Strings, SPAssetName) \
    X(Floats, SPPos1) \
    X(Floats, SPPos2) \
    X(Floats, SPPos3) \
    X(Floats, SPPos4) \
    X(Floats, SPPos5) \
    X(Floats, SPScale) \
    X(Ints, SPRota1) \
    X(Ints, SPRota2) \
    X(Ints, SPRota3) \
    X(Ints, SPRota4) \
    X(Ints, SPRota5)
CHAPTER_TABLE(Stall, ID)

// clang-format on

}  // namespace config
