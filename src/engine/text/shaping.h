// Turns a string into a row of glyphs, once for any width.
#pragma once

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

struct Sprite;
struct GlyphImage;

struct Glyph {
    /// Neither for a line feed or a character that no face has.
    const AssetRef<Typeface>* face = nullptr;
    const Sprite* sprite = nullptr;
    unsigned id = 0;
    /// The first character it stands for. Glyphs that share one are never parted.
    int cluster = 0;
    float size = 0, advance = 0;
    Vec2 offset{0};
    bool isSpace = false, endsLine = false;
    /// Its bidirectional embedding level: odd reads right to left.
    std::uint8_t level = 0;
    /// Looked up when it is first drawn.
    const GlyphImage* image = nullptr;
};

/// How good a place to end a line before a glyph is, worst first. Japanese may break between nearly any two letters,
/// but reads best with its phrases whole, and next best with its words whole.
enum class LineBreak : std::uint8_t {
    Never,
    /// Only for a word wider than a line: neither line is left with a mark that may not begin or end one.
    Forced,
    /// Inside a Japanese word.
    InWord,
    /// Between the words of a Japanese phrase.
    InPhrase,
    Free,
};

class ShapedText {
public:
    /// Keeps its memory, so that a counter can change every frame. The font must outlive the glyphs.
    void Shape(std::string_view source, const Font& font, float size, bool tags);

    const TextStyle& StyleOf(const Glyph& glyph) const { return text.styles[text.styleOf[glyph.cluster]]; }
    bool StartsCluster(int glyph) const { return glyph == 0 || glyphs[glyph].cluster != glyphs[glyph - 1].cluster; }
    /// By the rules of its language, at a break of that kind or better. Thai and Japanese take dictionaries, so this is
    /// worked out only for a text that has to wrap, and the words of Japanese only for a phrase wider than a line.
    bool CanBreakBefore(int glyph, LineBreak least);
    /// Some of it reads right to left, so that each line needs putting in visual order. Glyphs are kept in reading
    /// order, a right-to-left run's too, so that lines break as they would in any other text.
    bool IsBidirectional() const { return !levels.empty(); }

    RichText text;
    std::vector<Glyph> glyphs;
    bool lacksGlyph = false;

private:
    void FindLevels();
    std::uint8_t LevelOf(int character) const { return levels.empty() ? 0 : levels[character]; }
    const AssetRef<Typeface>* FaceAt(const Font& font, int character) const;
    int EndOfRun(const Font& font, int begin, const AssetRef<Typeface>& face) const;
    void AddRun(const AssetRef<Typeface>& face, int begin, int end, const std::string& language);
    void AddUnshaped(int character);
    void FindBreaks();
    void FindWords();

    std::vector<AssetRef<Sprite>> sprites;
    std::vector<LineBreak> breaks;
    bool hasWords = false;
    /// Whose rules its lines break by.
    std::string language;
    /// For each character; empty if all of it reads left to right.
    std::vector<std::uint8_t> levels;
    bool isSimple = true;
};

}  // namespace engine
