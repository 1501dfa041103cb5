// Areas, the covers over them and the reception's rest seats.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// An area, 1 to 9. The stall hall, 0, has no row.
#define BuildArea_COLUMNS(X) \
    X(int, ID) \
    X(String, BZ) \
    X(int, IsUnLock) \
    X(int, MaskAreaId) \
    X(int, needCoin) \
    X(int, currencyType) \
    X(float, needStar) \
    X(String, areaIcon) \
    X(String, icon) \
    X(Ints, name) \
    X(Ints, desc) \
    X(int, ShowList)
CHAPTER_TABLE(BuildArea, ID)

/// A cover that hides locked areas.
#define BuildMaskArea_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, IsUnLock) \
    X(Ints, Info) \
    X(int, costCoin)
CHAPTER_TABLE(BuildMaskArea, ID)

/// A rest seat, in ascending order of max.
#define RecepRestArea_COLUMNS(X) \
    X(int, id) \
    X(int, max) \
    X(int, count) \
    X(Long, price) \
    X(int, level)
CHAPTER_TABLE(RecepRestArea, id)

// clang-format on

}  // namespace config
