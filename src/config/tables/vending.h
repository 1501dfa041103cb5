// The vending machine and its goods.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A level of the machine; star and coin are the cost of leaving it.
#define ColaMachine_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(float, star) \
    X(BigInteger, coin) \
    X(int, maxLimit) \
    X(int, unlockGoods)
CHAPTER_TABLE(ColaMachine, id)

/// A good, in unlock order. Only ever append: saves pair with it by position.
#define ColaMachineItem_COLUMNS(X) \
    X(int, itemId) \
    X(String, bz) \
    X(Ints, itemName) \
    X(Ints, itemDesc) \
    X(int, itemUnlock) \
    X(int, sell) \
    X(int, putOnGood) \
    X(int, weight) \
    X(String, icon) \
    X(String, abName)
CHAPTER_TABLE(ColaMachineItem, itemId)

// clang-format on

}  // namespace config
