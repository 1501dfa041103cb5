// Every walk that the game makes in a restaurant, pieced together from the scene's lists as the game does it.
#pragma once

#include "bake/plans/survey.h"

namespace bake {

/// The lists must be complete: see MissingPoints.
Survey SurveyWalks(Handle<Node> scene, const FloorMap& map, int chapter);

/// The customers' share of it.
void WalkCustomers(Survey& survey, const customers::CustomerRoutes& routes);

inline constexpr int kBarSlot = 6, kVendingSlot = 11, kTutorialSlot = 12;
/// The customers' numbers for the places where they eat.
enum DiningLine { kUpstairsLine = 0, kTerraceLine = 1, kBarLine = 2, kHallLine = 4 };
inline constexpr int kCookRole = 3, kCleanerRole = 4;
/// For each of the cleaners' enter paths, the work line that it serves.
inline constexpr int kCleanerLines[] = {0, 0, 2, 3, 1};

}  // namespace bake
