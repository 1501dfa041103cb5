// Names for the numbers that the tables and the saved records use for kinds of things.
#pragma once

#include "config/fixed_constants.h"
#include "namespaces.h"

namespace economy {

namespace APPConst = config::APPConst;

namespace detail {
enum CurrencyType : int { Coin = 1, Star = 2, Bottle = 3, Diamond = 4 };
}
/// Item ids; they pass wherever an int is wanted. Bottle is cook power.
using detail::CurrencyType;

/// A build's `type`.
namespace BuildType {
inline constexpr int kStall = 1;
inline constexpr int kEquipment = 2;
inline constexpr int kDecoration = 3;
}  // namespace BuildType

/// The two areas that APPConst doesn't name.
inline constexpr int kStallHallArea = 0;
inline constexpr int kKitchenArea = 8;

/// The level of a build or a position that this chapter doesn't have.
inline constexpr int kAbsent = -1;
inline constexpr int kTopBuildLevel = APPConst::MaxStage;
/// In place of a position, for a build that is a single piece.
inline constexpr int kWholeBuild = -1;
/// Food levels come in four stages of this many.
inline constexpr int kFoodStageLength = 25;

}  // namespace economy
