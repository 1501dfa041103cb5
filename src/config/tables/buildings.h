// What each building is and how it starts out.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A building. BuildPos is its place, from 1, in the scene's list of its Type.
#define BuildInital_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, Type) \
    X(int, InitLevel) \
    X(int, Shop_Index) \
    X(int, BuildPos) \
    X(int, AreaIndex) \
    X(int, CommboType) \
    X(Ints, BuildComName) \
    X(Ints, BuildComDesc) \
    X(Ints, AdvancedGetStars)
CHAPTER_TABLE(BuildInital, ID)

/// The starting level of each position of a building with several.
#define BuildCommboInital_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(Ints, InitLevel)
CHAPTER_TABLE(BuildCommboInital, ID)

/// Four rows an item, in the scene's order.
#define Equip_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, Level)
CHAPTER_TABLE(Equip, ID)

/// Four rows a decoration, in the scene's order.
#define Adorn_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, Level)
CHAPTER_TABLE(Adorn, ID)

/// A stage of a seat building, with sub-levels up to maxLevel.
#define Chair_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, level) \
    X(Ints, name) \
    X(Ints, desc) \
    X(int, buildPrice) \
    X(Floats, upgradePrice) \
    X(Floats, effect) \
    X(String, icon) \
    X(int, maxLevel) \
    X(int, type)
SINGLE_TABLE(Chair, ID)

// clang-format on

}  // namespace config
