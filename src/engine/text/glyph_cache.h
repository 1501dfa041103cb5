// Glyphs as distance fields, made when first drawn. One field serves every size, and outlines too. Colour glyphs
// are pictures on pages of their own.
#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

struct GlyphImage {
    /// Null for a blank glyph.
    const Texture* page = nullptr;
    Rect uv;
    /// In ems, from the glyph's origin.
    Rect area;
    /// Drawn in its own colours: no field, no tint, no outline.
    bool inColor = false;
};

class GlyphCache {
public:
    /// Valid as long as the cache.
    const GlyphImage& Find(const AssetRef<Typeface>& face, unsigned glyph);
    /// The field's value this many ems outside a glyph, for Painter::DrawGlyph. Outlines end at a fifth of an em.
    static float EdgeAt(float ems);

private:
    /// Blocks in rows on pages of one kind.
    struct Shelves {
        /// On the last page.
        glm::ivec2 Reserve(glm::ivec2 size, int side, bool inColor);

        std::vector<std::shared_ptr<Texture>> pages;
        glm::ivec2 pen{0};
        int bottom = 0;
    };

    GlyphImage Make(const Typeface& face, unsigned glyph);
    GlyphImage MakeColored(const Typeface& face, unsigned glyph);

    std::map<AssetRef<Typeface>, std::map<unsigned, GlyphImage>> images;
    Shelves fields, pictures;
};

}  // namespace engine
