// The roster, and one table of levels for each role. A level's price is on the row that it reaches.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A member; SkillType is the role. Only ever append: saves pair with it by position.
#define Staff_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, order) \
    X(String, IconName) \
    X(Ints, PoatName) \
    X(Ints, SkillDesc) \
    X(Ints, SpInfo) \
    X(Ints, Name) \
    X(Ints, StaffInfo) \
    X(int, SkillType) \
    X(Ints, priorityPutOn) \
    X(String, Path) \
    X(Ints, UnlockDes) \
    X(int, UnlockParam) \
    X(int, UnlockAreaId) \
    X(int, unlockLevel) \
    X(int, InitLevel) \
    X(int, maxLevel)
CHAPTER_TABLE(Staff, ID)

#define RecepStaff_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(Floats, moodValue) \
    X(int, skillType) \
    X(BigInteger, price) \
    X(int, currencyType)
CHAPTER_TABLE(RecepStaff, id)

#define WaiterStaff_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(BigInteger, fee) \
    X(BigInteger, limit) \
    X(float, speed) \
    X(int, skillType) \
    X(BigInteger, price) \
    X(int, currencyType)
CHAPTER_TABLE(WaiterStaff, id)

#define UsherStaff_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(float, goodRate) \
    X(BigInteger, price) \
    X(int, currencyType)
CHAPTER_TABLE(UsherStaff, id)

#define CookStaff_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(int, power) \
    X(float, moveSpeed) \
    X(BigInteger, price) \
    X(int, currencyType)
CHAPTER_TABLE(CookStaff, id)

#define CleanerStaff_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(float, speed) \
    X(float, moveSpeed) \
    X(BigInteger, price) \
    X(int, currencyType)
CHAPTER_TABLE(CleanerStaff, id)

#define StockStaff_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(float, speed) \
    X(int, count) \
    X(float, moveSpeed) \
    X(BigInteger, price) \
    X(int, currencyType)
CHAPTER_TABLE(StockStaff, id)

#define SuperCookStaff_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(float, power) \
    X(float, moveSpeed) \
    X(BigInteger, price) \
    X(int, currencyType)
CHAPTER_TABLE(SuperCookStaff, id)

// clang-format on

}  // namespace config
