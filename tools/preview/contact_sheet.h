// Lays models out side by side, all at one scale, each with its name.
#pragma once

#include "bake/models/photo.h"

namespace preview {

using namespace engine;

struct SheetOptions {
    /// Of the whole sheet, in pixels.
    int width = 1400;
    int columns = 4;
    /// Each model fills its cell, instead of all sharing a scale.
    bool fitEach = false;
    /// Shows what the icons would look like.
    bool icons = false;
    Lighting lighting;
};

/// `stage` is drawn under every model, to judge its size by.
Bitmap DrawContactSheet(std::span<const Element> models, const bake::Model& stage, const SheetOptions& options);

}  // namespace preview
