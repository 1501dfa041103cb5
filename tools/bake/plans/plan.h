// Reads a floor plan into the source of a scene, and the models of its floors and walls. See docs/plans.md.
#pragma once

#include "bake/plans/floor_map.h"
#include "engine/core/element.h"

namespace bake {

struct Plan {
    /// From an expanded <plan>. An Error with the file and line if it is broken or a way can't be found.
    static Plan Read(const Element& root);

    int chapter = 0;
    /// Its holders are filled and its markers laid out; the lists that refer to them are still empty.
    Element scene;
    /// A <models> root.
    Element models;
    FloorMap map;
};

}  // namespace bake
