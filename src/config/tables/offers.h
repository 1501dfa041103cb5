// Publicity, offline income and gifts.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// One of the four campaigns.
#define Publicity_COLUMNS(X) \
    X(int, ID) \
    X(String, BZ) \
    X(int, Time) \
    X(int, AddFlowRatio) \
    X(int, BuyType) \
    X(float, BuyMultiple) \
    X(Ints, name)
SINGLE_TABLE(Publicity, ID)

/// The rules of offline income. Only row 1 counts.
#define OffLineMan_COLUMNS(X) \
    X(int, Id) \
    X(Ints, Time) \
    X(Floats, IncomePro) \
    X(Floats, IncomePro2)
SINGLE_TABLE(OffLineMan, Id)

/// 1 the flow bonus, 2 the income bonus.
#define GiftBag_COLUMNS(X) \
    X(int, Id) \
    X(float, Reward)
SINGLE_TABLE(GiftBag, Id)

/// Row 6 is the daily gift.
#define DiamonData_COLUMNS(X) \
    X(int, Id) \
    X(int, GiveJewel)
SINGLE_TABLE(DiamonData, Id)

// clang-format on

}  // namespace config
