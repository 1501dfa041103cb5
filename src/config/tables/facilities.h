// The buffet, the reception and the kitchen.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A level of a take-meal line; ratio is seconds a tray, and the price reaches this row.
#define BuffetUpData_COLUMNS(X) \
    X(int, index) \
    X(int, level) \
    X(float, ratio) \
    X(int, moodValue) \
    X(BigInteger, price)
CHAPTER_LIST(BuffetUpData)

/// A line's name and icon at one building level.
#define BuffetBase_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(Ints, name) \
    X(Ints, desc) \
    X(String, asset)
CHAPTER_TABLE(BuffetBase, id)

/// Loaded, but nothing in play reads it.
#define Buffet_COLUMNS(X) \
    X(int, id) \
    X(int, index) \
    X(int, level) \
    X(int, power)
CHAPTER_TABLE(Buffet, id)

/// A desk level. Level is the building's; level is -1 on the last row of each. The price leaves this row.
#define Reception_COLUMNS(X) \
    X(int, id) \
    X(int, Level) \
    X(int, level) \
    X(float, count) \
    X(BigInteger, price) \
    X(int, Good)
CHAPTER_TABLE(Reception, id)

/// Loaded, but nothing in play reads it.
#define ReceptionBase_COLUMNS(X) \
    X(int, id) \
    X(int, Level) \
    X(Ints, name) \
    X(Ints, desc) \
    X(String, asset)
CHAPTER_TABLE(ReceptionBase, id)

/// Seconds to hand out a number; the price leaves this row.
#define RecepTakeMealTime_COLUMNS(X) \
    X(int, id) \
    X(int, Level) \
    X(float, time) \
    X(int, price) \
    X(int, level)
CHAPTER_TABLE(RecepTakeMealTime, id)

/// A level of a kitchen item; the price reaches this row.
#define KitchenLevel_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, level) \
    X(Ints, Name) \
    X(Ints, Intro) \
    X(Long, buildPrice) \
    X(int, power) \
    X(String, Icon) \
    X(float, starLevel)
CHAPTER_TABLE(KitchenLevel, ID)

// clang-format on

}  // namespace config
