// What the fixed positions in the route lists stand for.
#pragma once

#include <array>

namespace customers {

/// Points of nCEnter.
namespace entry {
inline constexpr int kDoor = 5;
inline constexpr int kReception = 6;
/// Where the tutorial's customers gather.
inline constexpr int guidelimit = 7;
}  // namespace entry

/// Groups of comQueuePq.
namespace common {
inline constexpr int kNumberLine = 0;
inline constexpr int kBuffet = 2;
inline constexpr int kVendingApproach = 3;
/// The first of two each.
inline constexpr int kVendingLines = 4, kVendingExits = 6;
/// Two points to the trays, and one at the stall.
inline constexpr int kTutorial = 8;
/// A point for each tray line.
inline constexpr int kTrayLineEntries = 9, kTrayLineExits = 10;
}  // namespace common

/// Points of common::kBuffet.
namespace buffet {
inline constexpr int kJunction = 5;
/// By tray line. Line 0 is approached by its own fifth place, and lines 0 and 1 lead straight to their trays.
inline constexpr std::array kApproaches{-1, 6, 2, 7};
inline constexpr std::array kWaysToTrays{-1, -1, 3, 4};
}  // namespace buffet

/// Groups of restAreaPq, and the points of kGates.
namespace rest {
inline constexpr int kSeats = 1, kFacing = 2, kGates = 3;
/// A point for each bench.
inline constexpr int kApproaches = 4, kWaysToQueue = 5, kWaysOut = 6;
inline constexpr int kGateToQueue = 1, kBoostedGate = 2, kGateIn = 3, kGateToDoor = 4;
}  // namespace rest

/// Groups of wCLinePQ.
namespace wc {
inline constexpr int kCubicleExits = 1, kWayOut = 2;
/// The points in each group of wCxscQP.
inline constexpr int kBasins = 2;
}  // namespace wc

/// Groups of leaveTf.
namespace exits {
inline constexpr int kToDoor = 0, kToStreet = 3;
/// For those who are turned away: past the queue (from its sixth point), or straight out, and where they vanish.
inline constexpr int kPastQueue = 4, kPastQueueStart = 5, kStraightOut = 5, kEndPoints = 6;
}  // namespace exits

}  // namespace customers
