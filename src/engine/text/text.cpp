/*
 * Turns a string into placed glyphs and paints them, doing the work in stages that are kept in a
 * cache. Shaped() shapes again when the text is stale or the language version has moved on;
 * Fitted() builds on it, breaking lines for the node's present box and looking for a scale at
 * which they fit. Drawing and the questions about drawn lines go through Fitted(), while the
 * preferred sizes break a second paragraph, so measuring leaves the drawn one alone. StartOfLine()
 * reads the cache as it stands, so Fitted() must have run before it.
 */
#include "engine/text/text.h"

#include "engine/render/painter.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/paragraph.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

// Each step halves the range of scales still in question. From size 28 down to 16 the range is 12
// units, and seven halvings leave 12 / 128, under a tenth of a unit.
constexpr int kShrinkSteps = 7;
/// In ems from the origin: where an inline picture goes, and the block shown for a missing glyph.
const Rect kSpriteArea{{0.05f, -0.2f}, {1.15f, 0.9f}}, kMissingArea{{0.1f, 0}, {0.5f, 0.7f}};
constexpr float kMissingAlpha = 0.35f;
// CaretAt() gives a line without width; adding this on both sides makes it 3 units wide.
const Vec2 kHalfCaret{1.5f, 0};

float LimitOf(float side) {
    return side > 0 ? side : Paragraph::kUnbounded;
}

/// How much of the spare room goes to the left, and above.
Vec2 SharesOf(TextAlign align) {
    // Relies on TextAlign running row by row, three to a row. Right is 5, so (5 % 3, 5 / 3) / 2
    // gives (1, 0.5): all the spare width to the left, half the spare height above.
    return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.f;
}

Rect Placed(const Rect& ems, Vec2 origin, float em) {
    return {origin + ems.min * em, origin + ems.max * em};
}

void PaintLetter(Painter& painter, Glyph& glyph, Vec2 origin, float em, Color color, float grow) {
    // The pointer is kept in the shaped glyph, so later paints skip the lookup. The image must
    // therefore stay where it is for as long as the shaped text is in use.
    if (!glyph.image) glyph.image = &Service<GlyphCache>().Find(*glyph.face, glyph.id);
    const auto& [page, uv, area, inColor] = *glyph.image;
    if (!page) return;
    // A picture has no outline: `grow` is the outline's.
    if (inColor) [[unlikely]] {
        // The picture keeps its own colours and takes just the alpha of the ink, so it still fades
        // with the text.
        if (grow <= 0) painter.DrawQuad(page, Placed(area, origin, em), uv, Color().WithAlpha(color.a));
    } else {
        painter.DrawGlyph(*page, Placed(area, origin, em), uv, color, GlyphCache::EdgeAt(grow));
    }
}

}  // namespace

struct Text::Cache {
    ShapedText shaped;
    int languageVersion = 0;

    /// As drawn in `box`.
    Paragraph paragraph;
    // Empty when the paragraph must be broken again, whatever the node's size.
    std::optional<Vec2> box;
    // The paragraph is laid out in full-size units; multiply its measures by this to get the
    // node's.
    float scale = 1;

    /// As last measured, which layouts do over and over.
    std::optional<float> preferredWidth, measuredWidth;
    // `measuredWidth` is the limit this was last broken at. `preferredWidth` is stored apart
    // because PreferredHeight() may break this again at another limit.
    Paragraph measured;
};

Text::Text() = default;
Text::~Text() = default;

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND(text, font, size, align, wrap, shrink, minSize, lineSpacing, tags, outline, outlineColor);
}

void Text::SetText(std::string_view value) {
    // Comes before the comparison, so that setting the same text again still ends a partial
    // reveal.
    revealed = 1;
    if (text == value) return;
    text = value;
    Invalidate();
}

void Text::SetFont(AssetRef<Font> value) {
    Change(font, std::move(value));
}

// Just marks the text; several changes in a row cost one shaping, at the next call to Shaped().
void Text::Invalidate() {
    stale = true;
    PreferredSizeChanged();
}

Text::Cache& Text::Shaped() const {
    if (!cache) cache = std::make_unique<Cache>();
    if (!stale && cache->languageVersion == TextLanguageVersion()) return *cache;

    static const Font kNoFont;
    // The default font is asked for only when there is something to shape with it. An empty text
    // without a font goes through kNoFont.
    const Font* used = font || text.empty() ? font.get() : DefaultFont().get();
    cache->shaped.Shape(text, used ? *used : kNoFont, size, tags);
    cache->languageVersion = TextLanguageVersion();
    // The lines hold indices into the glyphs just replaced, so both paragraphs have to be broken
    // anew.
    cache->box.reset();
    cache->preferredWidth = cache->measuredWidth = std::nullopt;
    stale = false;
    return *cache;
}

Vec2 Text::Box() const {
    return {LimitOf(node->Size().x), LimitOf(node->Size().y)};
}

Text::Cache& Text::Fitted() const {
    Cache& fitted = Shaped();
    const Vec2 box = Box();
    if (fitted.box == box) return fitted;
    fitted.box = box;

    // Leaves its scale and line breaks in the cache, so whichever call comes last decides what is
    // drawn. The box is divided instead of the glyphs being scaled: at scale 0.5, a box 200 wide
    // is filled as if it were 400 wide.
    const auto fitsAt = [&](float scale) {
        fitted.scale = scale;
        fitted.paragraph.Break(fitted.shaped, wrap ? box.x / scale : Paragraph::kUnbounded, lineSpacing);
        return fitted.paragraph.FitsIn(box / scale) && !fitted.paragraph.splitsWord;
    };
    if (fitsAt(1) || !shrink || minSize >= size) return fitted;

    // With the default sizes the search runs from 16 / 28, about 0.57, up to 1. The floor of one
    // unit keeps the scale above zero when minSize is 0.
    float small = std::max(minSize, 1.f) / size, large = 1;
    // If even the smallest size splits a word, there is no point in shrinking for its sake.
    const bool canKeepWords = fitsAt(small);
    const auto isGood = [&](float scale) {
        return fitsAt(scale) || (!canKeepWords && fitted.paragraph.FitsIn(box / scale));
    };
    // Differs from the first test only when words cannot be kept: a split word is then accepted at
    // full size if the lines fit. It also puts scale 1 back after the trial at the smallest size.
    if (isGood(1)) return fitted;
    // `large` is a scale known to be too big, `small` the best found so far, or the minimum if
    // nothing was good. From 16 / 28 the first middle is 0.786, a size of 22: if that is good the
    // search goes on between 22 and 28, otherwise between 16 and 22.
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (isGood(middle) ? small : large) = middle;
    }
    // The last middle tried may have been too big, and its lines are still in the cache. If
    // nothing fitted, this settles on the smallest size and the text overflows.
    fitsAt(small);
    return fitted;
}

float Text::PreferredWidth() const {
    Cache& shaped = Shaped();
    if (!shaped.preferredWidth) {
        shaped.measured.Break(shaped.shaped, Paragraph::kUnbounded, lineSpacing);
        // Lets PreferredHeight() reuse these lines when it has no limit either.
        shaped.measuredWidth = Paragraph::kUnbounded;
        shaped.preferredWidth = std::ceil(shaped.measured.size.x);
    }
    return *shaped.preferredWidth;
}

float Text::PreferredHeight(float width) const {
    Cache& shaped = Shaped();
    const float limit = wrap ? LimitOf(width) : Paragraph::kUnbounded;
    // An empty `measuredWidth` equals no limit, so the first call after shaping breaks the lines.
    if (shaped.measuredWidth != limit) shaped.measured.Break(shaped.shaped, limit, lineSpacing);
    shaped.measuredWidth = limit;
    // An empty text still asks for the height of one line, so its place does not collapse.
    return std::ceil(std::max(shaped.measured.size.y, text.empty() ? size * Paragraph::kLineHeight : 0));
}

float Text::DrawnSize() const {
    return size * Fitted().scale;
}

int Text::LineCount() const {
    return static_cast<int>(Fitted().paragraph.lines.size());
}

std::vector<std::u32string> Text::Lines() const {
    const Cache& fitted = Fitted();
    return fitted.paragraph.LinesOf(fitted.shaped);
}

bool Text::IsClipped() const {
    const Cache& fitted = Fitted();
    // A word broken inside reads as two, so it counts as clipped too.
    return fitted.shaped.lacksGlyph || fitted.paragraph.splitsWord || !fitted.paragraph.FitsIn(Box() / fitted.scale);
}

Rect Text::LinesRect() const {
    const Cache& fitted = Fitted();
    const Rect rect = node->LocalRect();
    const Vec2 size = fitted.paragraph.size * fitted.scale;
    // Negative when the lines overflow, and shared out the same way: centred text sticks out
    // equally on both sides. With y pointing up, the share above is taken off the top edge.
    const Vec2 spare = (rect.Size() - size) * SharesOf(align);
    const Vec2 topLeft(rect.min.x + spare.x, rect.max.y - spare.y);
    return {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

// The line is aligned by its own width but the block by its whole height. `baseline` counts
// downwards from the top of the block.
Vec2 Text::StartOfLine(int line) const {
    const Rect rect = node->LocalRect();
    const auto& [begin, end, width, em, baseline] = cache->paragraph.lines[line];
    const Vec2 spare = (rect.Size() - Vec2(width, cache->paragraph.size.y) * cache->scale) * SharesOf(align);
    return {rect.min.x + spare.x, rect.max.y - spare.y - baseline * cache->scale};
}

/// Calls visit(glyph, pen, em) in the node's coordinates.
template <class Visit>
void Text::ForEachGlyph(Visit visit) const {
    Cache& fitted = Fitted();
    // An empty order means that the glyphs are drawn in the sequence they are stored in; otherwise
    // `i` is a place on the line and the order gives the glyph there.
    const int* visual = fitted.paragraph.order.empty() ? nullptr : fitted.paragraph.order.data();
    for (int line = 0; line < std::ssize(fitted.paragraph.lines); ++line) {
        Vec2 pen = StartOfLine(line);
        for (int i = fitted.paragraph.lines[line].begin; i < fitted.paragraph.lines[line].end; ++i) {
            Glyph& glyph = fitted.shaped.glyphs[visual ? visual[i] : i];
            visit(glyph, pen, glyph.size * fitted.scale);
            pen.x += glyph.advance * fitted.scale;
        }
    }
}

Rect Text::CaretAt(int character) const {
    const Rect rect = node->LocalRect();
    // Where the caret stands if there are no glyphs: on a line of full size and no width, placed
    // by the alignment.
    const Vec2 spare = (rect.Size() - Vec2(0, size * Paragraph::kLineHeight)) * SharesOf(align);
    Vec2 at(rect.min.x + spare.x, rect.max.y - spare.y - size * Paragraph::kAscent);
    float height = size;
    // The leading edge of the first glyph at or after the character, or else the trailing edge of the last before it.
    // Right to left, a glyph leads with its right edge, and the last of a cluster's glyphs lies furthest right.
    std::optional<int> leading, trailing;
    ForEachGlyph([&](const Glyph& glyph, Vec2 pen, float em) {
        const bool backward = glyph.level % 2 != 0;
        const Vec2 end = pen + Vec2(glyph.advance * cache->scale, 0);
        // Glyphs come in drawn order, not reading order, so the search goes on for the lowest
        // cluster that is not before the character. With clusters 0, 1 and 2 and character 3 there
        // is none, and the caret takes the trailing edge of cluster 2.
        if (glyph.cluster >= character) {
            if (leading && (glyph.cluster > *leading || (glyph.cluster == *leading && !backward))) return;
            leading = glyph.cluster;
            at = backward ? end : pen;
        } else if (!leading) {
            if (trailing && (glyph.cluster < *trailing || (glyph.cluster == *trailing && backward))) return;
            trailing = glyph.cluster;
            at = backward ? pen : end;
        } else {
            return;
        }
        height = em;
    });
    return Placed({{0, Paragraph::kAscent - Paragraph::kLineHeight}, {0, Paragraph::kAscent}}, at, height);
}

int Text::CharacterNear(Vec2 point) const {
    const auto count = static_cast<int>(Shaped().shaped.text.characters.size());
    const auto distanceTo = [&](int character) { return glm::distance(CaretAt(character).Center(), point); };
    // Starts from the end of the text, which no glyph stands for. The other candidates are
    // clusters, so the caret does not land inside one.
    int nearest = count;
    for (const Glyph& glyph : cache->shaped.glyphs) {
        if (distanceTo(glyph.cluster) < distanceTo(nearest)) nearest = glyph.cluster;
    }
    return nearest;
}

void Text::Paint(Painter& painter) {
    // Drawn ahead of the early return, so an empty text can still show its caret.
    if (caret) {
        const Rect line = CaretAt(*caret);
        painter.DrawQuad(nullptr, Rect{line.min - kHalfCaret, line.max + kHalfCaret}, {}, color);
    }
    if (text.empty() || color.a <= 0) return;
    const ShapedText& shaped = Fitted().shaped;
    // Counts characters, not glyphs, and is compared with clusters, so the glyphs of one cluster
    // appear together. The lines were broken for the whole text, so nothing moves during a reveal.
    const int shown = Saturate<int>(revealed * static_cast<float>(shaped.text.characters.size()));
    const float scale = cache->scale;

    // The whole outline goes first, or each letter's would bite into its neighbour.
    if (outline > 0 && outlineColor.a > 0) {
        const Color rim = outlineColor.WithAlpha(outlineColor.a * color.a);
        ForEachGlyph([&](Glyph& glyph, Vec2 pen, float em) {
            if (!glyph.face || glyph.cluster >= shown) return;
            // The width is turned into ems of the unscaled glyph, so the outline shrinks with the
            // text: 2.8 at size 28 is 0.1 em, which at scale 0.5 is drawn 1.4 wide.
            PaintLetter(painter, glyph, pen + glyph.offset * scale, em, rim, outline / glyph.size);
        });
    }
    ForEachGlyph([&](Glyph& glyph, Vec2 pen, float em) {
        if (glyph.cluster >= shown) return;
        const std::optional<Color>& tagged = shaped.StyleOf(glyph).color;
        // A tag replaces the colour but not the fade: a tag's alpha of 0.5 in a text at 0.5 gives
        // 0.25.
        const Color ink = tagged ? tagged->WithAlpha(tagged->a * color.a) : color;
        if (glyph.face) {
            PaintLetter(painter, glyph, pen + glyph.offset * scale, em, ink, 0);
        } else if (glyph.sprite) {
            painter.DrawSprite(*glyph.sprite, Placed(kSpriteArea, pen, em), Color().WithAlpha(color.a));
        } else if (glyph.advance > 0) {
            // Reached by a glyph with neither face nor sprite; one that takes no width draws
            // nothing.
            painter.DrawQuad(nullptr, Placed(kMissingArea, pen, em), {}, ink.WithAlpha(ink.a * kMissingAlpha));
        }
    });
}

Tween tween::Type(Handle<Text> label, std::string text, float seconds) {
    const auto begin = [=] {
        // Must come before SetRevealed(0), since SetText() reveals everything.
        label->SetText(text);
        label->SetRevealed(0);
        return [=](float progress) { label->SetRevealed(progress); };
    };
    return Make(label, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace engine
