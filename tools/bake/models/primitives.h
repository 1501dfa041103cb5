// The elements that models are made of. See docs/models.md.
#pragma once

#include "bake/models/shape.h"
#include "engine/core/element.h"

namespace bake {

struct Primitive {
    enum class Kind {
        Thing,
        /// Not a thing but an effect of light: it ignores the light, and icons leave it out.
        Light,
    };

    std::string_view tag;
    /// Beside those that every element takes.
    std::string_view attributes;
    /// `color` is the element's own or its group's.
    Shape (*make)(const Element& element, Color color);
    Kind kind = Kind::Thing;
};

/// Null if there is none.
const Primitive* FindPrimitive(std::string_view tag);

}  // namespace bake
