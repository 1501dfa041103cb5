// Bakes content/images/<package>/: sheets of <sprite> lines, and SVG files. See docs/images.md.
#pragma once

#include "bake/images/atlas.h"

namespace bake {

void BakeImages(Bakery& bakery);

/// Bakes expanded <sprite> elements into one atlas, whose name must be unique in the package.
void AddSprites(Bakery& bakery, const std::string& package, const std::string& atlas, std::vector<Element> sprites);

/// Draws one expanded <sprite>.
Picture DrawPicture(const Element& sprite);

}  // namespace bake
