// Fonts: chains of typefaces, of which the first that has a character draws it.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"
#include "engine/core/math.h"

struct hb_font_t;

namespace engine {

/// One font file. It knows its characters at once, but is only read when one of them is needed.
class Typeface : public Asset {
public:
    /// The asset lists the characters; the file is the entry "<name>.sfnt" beside it.
    static constexpr const char* kExtension = "typeface";
    static constexpr const char* kFileExtension = "sfnt";
    /// The shaper's units in one em.
    static constexpr int kShapingScale = 4096;

    /// `index` picks a face of a collection. An Error if the file is no font.
    static Bytes Encode(ByteSpan file, int index);
    static std::shared_ptr<Typeface> Decode(Bytes bytes, Package& package);

    bool Has(char32_t character) const;
    /// Its glyphs are pictures, drawn in their own colours at a few fixed sizes.
    bool IsColor() const { return color; }
    bool IsOpen() const { return opened != nullptr; }
    /// Reads the file if need be. A damaged one is a fault, and false from then on.
    bool Open() const;

    struct Coverage {
        /// `left` and `top` are the top-left corner's distance from the glyph's origin, y up.
        int left = 0, top = 0, width = 0, height = 0;
        /// Top row first: one byte a pixel, or for a colour face four, red to alpha, not multiplied by alpha.
        Bytes pixels;
    };

    // These need an open face.

    hb_font_t* Shaper() const;
    /// Its figures differ in width and in their side bearings, so that a number would read unevenly as it stands.
    bool HasProportionalFigures() const;
    /// Empty for a blank or broken glyph. A colour face scales its nearest size.
    Coverage Rasterize(unsigned glyph, int pixelsPerEm) const;

private:
    struct Range {
        char32_t first, last;
    };
    struct Opened;

    Coverage RasterizeColor(unsigned glyph, int pixelsPerEm) const;

    int index = 0;
    bool color = false;
    std::vector<Range> ranges;
    std::shared_ptr<Package> source;
    mutable std::shared_ptr<Opened> opened;
    mutable bool damaged = false;
};

struct Font : Asset {
    static constexpr const char* kExtension = "font";
    /// What a text uses until it is given another.
    static constexpr const char* kDefault = "Default";

    /// `faces` are "package/name" references.
    static Bytes Encode(const std::vector<std::string>& faces, std::string_view language);
    static std::shared_ptr<Font> Decode(Bytes bytes, Package& package);

    /// Opened, or null if no face has the character. Colour faces come first for an emoji and last otherwise.
    const AssetRef<Typeface>* FaceFor(char32_t character, bool emoji = false) const;

    std::vector<AssetRef<Typeface>> faces;
    /// Whose forms of Chinese characters it prefers, unless the player reads Chinese, Japanese or Korean.
    std::string language;
};

/// The player's language as a tag such as "ja" or "zh-Hant". It decides between regional forms of a character.
void SetTextLanguage(std::string tag);
const std::string& TextLanguage();
/// Changes with every change of language.
int TextLanguageVersion();

/// Null, after one fault, if it can't be loaded.
const AssetRef<Font>& DefaultFont();

}  // namespace engine
