// Who the customers are and how they behave.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A kind of customer; the arrays hold one entry a variant.
#define CustomerNormal_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, colOrder) \
    X(Ints, rowOrder) \
    X(Ints, InitLocal) \
    X(Ints, gender) \
    X(Ints, CreatWeight) \
    X(Ints, Name) \
    X(Ints, Personality) \
    X(Ints, LockIntro) \
    X(String, RoleName) \
    X(String, Path) \
    X(Ints, BindStall) \
    X(Ints, BindStallLevel) \
    X(Ints, UnlockGoodsId) \
    X(Ints, BindStall2) \
    X(Ints, BindStallLevel2) \
    X(Ints, UnlockGreatNum) \
    X(Ints, UnlockKCPowerNum) \
    X(Floats, UnlockStarNum) \
    X(Ints, UnlockRoseNum) \
    X(Ints, MatchOtherText) \
    X(Strings, asset) \
    X(Strings, CusIcons) \
    X(Ints, Intro) \
    X(Ints, Intro1) \
    X(Ints, Intro2)
CHAPTER_TABLE(CustomerNormal, ID)

/// A kind's habits, by variant: ...Ratio is a percent chance and ...AddTime a multiplier.
#define CustomerAttributes_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(Ints, CostMoodValue) \
    X(Ints, AddMoodValue) \
    X(Ints, initMoodValue) \
    X(Floats, takeNumberAddTime) \
    X(Floats, tMAddTime) \
    X(Floats, foodAddTime) \
    X(Floats, diningAddTime) \
    X(Floats, wCAddTime) \
    X(Floats, enduranceAddTime) \
    X(Floats, moveSpeedRatio) \
    X(Ints, SecBuyFoodRatio) \
    X(Ints, SecBuyFoodStallId) \
    X(Ints, SecBuyFoodStallLeve) \
    X(Ints, DoubleBFRatio) \
    X(Ints, SecondMlRatio) \
    X(Ints, goWcRatio) \
    X(Ints, ADDOnceFoodRatio) \
    X(Ints, FWYTipRatio) \
    X(Ints, CpFailGBTRatio) \
    X(Ints, ClientGrade) \
    X(Ints, LikeGoodsId)
CHAPTER_TABLE(CustomerAttributes, ID)

/// How often, and how long, a partner is late. Only row 1 counts.
#define CreateCusRules_COLUMNS(X) \
    X(int, ID) \
    X(Ints, DelayTime1) \
    X(Ints, DelayTime2) \
    X(Ints, DelayTime3) \
    X(int, SingleCusRatio)
SINGLE_TABLE(CreateCusRules, ID)

/// Percent added to the flow while the share of good reviews is in range.
#define CustomerFlowFactor_COLUMNS(X) \
    X(int, index) \
    X(Ints, range) \
    X(int, factor)
CHAPTER_LIST(CustomerFlowFactor)

// clang-format on

}  // namespace config
