// The chapters, the wallet's items, profile pictures and names.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A chapter. NeedStar is a rating, summed over the open chapters.
#define Map_COLUMNS(X) \
    X(int, ID) \
    X(String, BZ) \
    X(Ints, MapName) \
    X(Ints, MapInfo) \
    X(float, NeedStar) \
    X(String, MapIcon) \
    X(int, Screen) \
    X(int, isUnlock)
SINGLE_TABLE(Map, ID)

/// A kind of item: 1 coins, 2 stars, 3 cook power, 4 diamonds, then the tile game's tools.
#define Item_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(Ints, Name) \
    X(Ints, Desc) \
    X(int, UserType) \
    X(String, Path) \
    X(String, IconDir) \
    X(String, IconName) \
    X(int, InitNum) \
    X(int, BuyNum) \
    X(int, Price)
CHAPTER_TABLE(Item, ID)

/// A profile picture, unlocked by a customer (type 1), a staff member (3) or advertisements (4).
#define PlayerHeadIcon_COLUMNS(X) \
    X(int, id) \
    X(String, abName) \
    X(String, asset) \
    X(int, type) \
    X(Ints, condition)
SINGLE_TABLE(PlayerHeadIcon, id)

/// One name in twelve languages. ID is the Indonesian one.
#define DefaultName_COLUMNS(X) \
    X(int, DID) \
    X(String, CN) \
    X(String, CHT) \
    X(String, EN) \
    X(String, Thai) \
    X(String, ID) \
    X(String, RE) \
    X(String, JA) \
    X(String, KO) \
    X(String, ES) \
    X(String, PT) \
    X(String, DE) \
    X(String, HI) \
    X(String, MSFont)
SINGLE_TABLE(DefaultName, DID)

/// A rival's name for any language.
#define GlobalName_COLUMNS(X) \
    X(int, GID) \
    X(String, Name) \
    X(String, Country)
SINGLE_TABLE(GlobalName, GID)

/// A row of the language list.
#define LanguageName_COLUMNS(X) \
    X(int, id) \
    X(String, bz) \
    X(String, languageName)
SINGLE_TABLE(LanguageName, id)

// clang-format on

}  // namespace config
