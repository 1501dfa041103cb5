// A plan from above, with every walk over it, for whoever is moving its furniture.
#pragma once

#include "bake/plans/survey.h"
#include "engine/render/bitmap.h"

namespace bake {

/// x runs right and z up, with a line every unit. Blocked walks are red, and the raised floor is violet.
Bitmap DrawPlan(const FloorMap& map, const Survey& survey);

}  // namespace bake
