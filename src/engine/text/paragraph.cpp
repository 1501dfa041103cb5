/*
 * Fills lines greedily with shaped glyphs and measures them as it goes. Break asks EndOfLine where
 * each line stops and AddLine stacks it under the ones before, so `lines` covers the glyphs
 * without gaps. Bidirectional text then gets its visual `order`, which can't be known until the
 * lines are. LinesOf and FitsIn read what the last Break left, and LinesOf needs the same shaped
 * text.
 */
#include "engine/text/paragraph.h"

#include <unicode/ubidi.h>

namespace engine {
namespace {

/// A box made to a text's measure must hold it, however the sums were rounded.
constexpr float kSlack = 0.05f;

}  // namespace

void Paragraph::Break(ShapedText& shaped, float width, float lineSpacing) {
    lines.clear();
    size = Vec2(0);
    splitsWord = false;
    // EndOfLine returns more than `begin` even at zero width, so the loop always moves on.
    for (int begin = 0; begin < std::ssize(shaped.glyphs); begin = lines.back().end) {
        AddLine(shaped, begin, EndOfLine(shaped, begin, width), lineSpacing);
    }
    order.clear();
    if (shaped.IsBidirectional()) Reorder(shaped);
}

int Paragraph::EndOfLine(ShapedText& shaped, int begin, float width) {
    const int count = static_cast<int>(shaped.glyphs.size());
    int over = begin;
    for (float pen = 0; over < count; ++over) {
        const Glyph& glyph = shaped.glyphs[over];
        // Asked before the width, so that a line feed stays on the line it ends.
        if (glyph.endsLine) return over + 1;
        pen += glyph.advance;
        // Spaces may hang past the edge, and the first cluster stays however wide it is.
        if (pen > width + kSlack && !glyph.isSpace && glyph.cluster != shaped.glyphs[begin].cluster) break;
    }
    if (over == count) return count;

    // The best kind of break that the line holds, the last of them.
    for (const LineBreak least : {LineBreak::Free, LineBreak::InPhrase, LineBreak::InWord, LineBreak::Forced}) {
        // Tries one kind of break along the whole line before a worse kind, so a free break far
        // back wins over a forced one at the edge.
        for (int end = over; end > begin; --end) {
            if (!shaped.CanBreakBefore(end, least)) continue;
            splitsWord |= least == LineBreak::Forced;
            return end;
        }
    }
    // Even its first letter is held to a mark that may not begin a line: the mark stands out past the edge.
    splitsWord = true;
    do {
        ++over;
    } while (over < count && !shaped.glyphs[over - 1].endsLine && !shaped.CanBreakBefore(over, LineBreak::Forced));
    return over;
}

std::vector<std::u32string> Paragraph::LinesOf(const ShapedText& shaped) const {
    const std::u32string_view characters = shaped.text.characters;
    std::vector<std::u32string> characterLines;
    characterLines.reserve(lines.size());
    for (const auto& [begin, end, width, em, baseline] : lines) {
        const std::size_t from = shaped.glyphs[begin].cluster;
        // Lines break between clusters, so the next line's first character is where this one
        // stops.
        const std::size_t to = end < std::ssize(shaped.glyphs) ? shaped.glyphs[end].cluster : characters.size();
        characterLines.emplace_back(characters.substr(from, to - from));
    }
    return characterLines;
}

void Paragraph::AddLine(const ShapedText& shaped, int begin, int end, float lineSpacing) {
    Line line{begin, end};
    float pen = 0;
    for (const Glyph& glyph : std::span(shaped.glyphs).subspan(begin, end - begin)) {
        pen += glyph.advance;
        if (!glyph.isSpace) line.width = pen;
        line.em = std::max(line.em, glyph.size);
    }
    // The spacing widens only the gaps between lines. With 20 high text and a spacing of 1.2, the
    // first line spans 0 to 25 and the second 30 to 55.
    const float top = lines.empty() ? 0 : size.y + (lineSpacing - 1) * kLineHeight * line.em;
    line.baseline = top + kAscent * line.em;
    size = {std::max(size.x, line.width), top + kLineHeight * line.em};
    lines.push_back(line);
}

void Paragraph::Reorder(const ShapedText& shaped) {
    order.resize(shaped.glyphs.size());
    std::vector<UBiDiLevel> levels;
    std::vector<std::int32_t> logical;
    for (const Line& line : lines) {
        // Spaces at a line's end stay there whatever their direction, as its width leaves them out.
        int shown = line.end;
        while (shown > line.begin && shaped.glyphs[shown - 1].isSpace) --shown;
        levels.clear();
        for (int i = line.begin; i < shown; ++i) levels.push_back(shaped.glyphs[i].level);
        logical.resize(levels.size());
        ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), logical.data());
        // Levels 0 0 1 1 in a line that begins at glyph 10 give the order 10 11 13 12.
        for (int i = line.begin; i < line.end; ++i) order[i] = i < shown ? line.begin + logical[i - line.begin] : i;
    }
}

bool Paragraph::FitsIn(Vec2 box) const {
    // Half of the first line's blank and half of the last's: one line of size 20 is 25 high, yet
    // fits a box of 20.
    const float blank = lines.empty() ? 0 : (kLineHeight - 1) * (lines.front().em + lines.back().em) / 2;
    return size.x <= box.x + kSlack && size.y - blank <= box.y + kSlack;
}

}  // namespace engine
