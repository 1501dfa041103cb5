// The tags a text may hold: <color=#rrggbb>, <size=24> or <size=80%>, their closing tags, and <sprite=name>.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextStyle {
    float size = 0;
    /// None for the text's own colour.
    std::optional<Color> color;
    /// The picture that stands in place of the character.
    std::string sprite;
};

struct RichText {
    static constexpr char32_t kSpriteCharacter = U'\uFFFC';

    /// A tag with a bad value changes nothing, and anything that is none of our tags stays as written.
    void Read(std::string_view source, float size, bool tags);

    std::u32string characters;
    /// For each character, an index into `styles`.
    std::vector<int> styleOf;
    std::vector<TextStyle> styles;
};

}  // namespace engine
