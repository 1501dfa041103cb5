// Special guests, couples, the wheel and the carnival.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// 1 the clown, 2 the dancer, 3 the magician, 4 the investor, 5 cupid.
#define CustomerSpecial_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(Ints, customerSpecialTime) \
    X(Ints, Name) \
    X(Ints, LockIntro) \
    X(Ints, Intro) \
    X(Ints, Content) \
    X(Ints, GameSuc) \
    X(Ints, GameFail) \
    X(Ints, titleText) \
    X(int, RoleIndex) \
    X(String, ABName) \
    X(String, ABBackName) \
    X(String, RoleName) \
    X(String, RoleBackName) \
    X(String, Path) \
    X(String, IconName)
SINGLE_TABLE(CustomerSpecial, ID)

/// A couple and its one bonus. Only ever append: saves pair with it by position.
#define LoveMap_COLUMNS(X) \
    X(int, id) \
    X(String, bz) \
    X(Ints, typeName) \
    X(Ints, typeDetail) \
    X(String, iconAssetAB) \
    X(String, iconAsset) \
    X(Ints, triggerConditionId1) \
    X(Ints, triggerConditionId2) \
    X(int, moodValue) \
    X(float, buff) \
    X(int, stallId) \
    X(float, yield) \
    X(float, barIncome) \
    X(float, time) \
    X(float, offline) \
    X(int, price)
CHAPTER_TABLE(LoveMap, id)

/// 1 the lucky wheel, 2 the carnival.
#define ActivityEvent_COLUMNS(X) \
    X(int, ID) \
    X(String, BZ) \
    X(Ints, Name) \
    X(int, SuccedCD) \
    X(int, FailCD) \
    X(int, Duration)
SINGLE_TABLE(ActivityEvent, ID)

/// Only the first row counts.
#define Carnival_COLUMNS(X) \
    X(int, ID) \
    X(String, BZ) \
    X(float, AwardParam) \
    X(Floats, GreatRange) \
    X(Floats, param) \
    X(int, MaxRank) \
    X(float, VipMul) \
    X(int, CostDiamond) \
    X(Floats, NormalMul) \
    X(int, SettingMul) \
    X(int, Duration)
SINGLE_TABLE(Carnival, ID)

/// One of the wheel's six slots: 1 coins, 2 diamonds, 3 an income bonus.
#define Lottery_COLUMNS(X) \
    X(int, rewardID) \
    X(int, rewardPropor) \
    X(int, rewardType) \
    X(int, rewardNum) \
    X(int, param)
SINGLE_TABLE(Lottery, rewardID)

/// What each collection of the review box pays. Never loaded.
#define CollectBox_COLUMNS(X) \
    X(int, id) \
    X(int, times) \
    X(int, num)
SINGLE_TABLE(CollectBox, id)

// clang-format on

}  // namespace config
