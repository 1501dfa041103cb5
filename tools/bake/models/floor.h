// Patterned floors, made of one flat patch for each tile or plank.
#pragma once

#include "bake/models/shape.h"
#include "engine/core/element.h"

namespace bake {

Shape MakeFloor(const Element& element, Color color);

}  // namespace bake
