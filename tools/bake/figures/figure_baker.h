// Bakes content/figures: skeletons, the pages that their pictures share, and portraits. See docs/animation.md.
#pragma once

#include "bake/bakery.h"

namespace bake {

void BakeFigures(Bakery& bakery);

/// Draws expanded <skeleton> elements onto shared pages, called after `atlas`.
void BakeSkeletons(Output& output, const std::string& package, const std::string& atlas,
                   const std::vector<Element>& skeletons);

}  // namespace bake
