// The tunable values. content/balance says what each position means.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off
#define AppConst_COLUMNS(X) \
    X(int, RemoveCubeAddTime) \
    X(int, CubeGameTotalTime) \
    X(Ints, CusQueueTime) \
    X(Ints, CusQueueReduceMVRatio) \
    X(Ints, CusQueueReduceMV) \
    X(Ints, RMVParam) \
    X(Ints, RubbishDiningTableRMV) \
    X(Ints, WCParam) \
    X(Ints, MVInitParam) \
    X(Ints, MVParam) \
    X(Ints, AdSpotTime) \
    X(float, ReckonParam) \
    X(Ints, LoveParam) \
    X(int, DrinkModification) \
    X(Ints, StallParam) \
    X(Ints, RatioParam) \
    X(Ints, EvaParam) \
    X(Floats, GoodsParam) \
    X(int, OfflineTime) \
    X(int, OfflineTimeColseGame) \
    X(int, OfflineTimeInBackGround) \
    X(Floats, comFaParam1) \
    X(Ints, comIntParam1) \
    X(float, ReplenishmentSpendMoneyRate) \
    X(int, ReplenishmentSpendDiamondCount) \
    X(Ints, GetRoses) \
    X(Ints, comIntParam2) \
    X(int, GamePauseTime) \
    X(Ints, comIntParam3) \
    X(Floats, ADsIncomeParam) \
    X(Ints, comIntParam4) \
    X(Floats, comFaParam2) \
    X(Ints, comIntParam5) \
    X(int, BenefitSpendDiamond) \
    X(Ints, comIntParam6) \
    X(int, BenefitInterval) \
    X(Ints, PlayerGainRoseRange) \
    X(float, RobotGainRoseFactor) \
    X(int, RobotGainRoseTimeLimit) \
    X(Ints, ShowEmojiProbability) \
    X(Floats, GachaMoneyFactor) \
    X(Ints, GachaDiamondCount) \
    X(int, GachaCountdown) \
    X(Ints, FreeADBeforeProbability) \
    X(int, FreeADAfterProbability) \
    X(float, FreeADAfterFactor)
// clang-format on

struct AppConst_Property {
    // Each X(type, name) entry becomes a value-initialised member, so a number that is never read
    // stays 0 and an array stays null rather than empty. The catalogue takes its columns from the
    // same list, so a new entry is loaded too.
    AppConst_COLUMNS(CONFIG_MEMBER)
};

// Has the DataArray of the row tables but gives one object: the catalogue clears it by assigning a
// fresh value, and passes its address as the row to fill.
struct AppConst_Data {
    static AppConst_Property& DataArray() { return Service<AppConst_Property>(); }
};

// Gives readers a const view of the object that the loader fills. Before loading it holds only
// defaults.
inline const AppConst_Property& AppConst() {
    return AppConst_Data::DataArray();
}

}  // namespace config
