// Scenes, templates and panels.
#pragma once

#include "bake/bakery.h"

namespace bake {

void BakeNodes(Bakery& bakery);
/// Loads every baked tree as the game would, which proves its components, references and assets.
void CheckNodes(Bakery& bakery);

}  // namespace bake
