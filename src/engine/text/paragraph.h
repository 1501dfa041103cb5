// Breaks shaped text into lines. All lengths are at the text's full size.
#pragma once

#include "engine/text/shaping.h"

namespace engine {

struct Paragraph {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    /// In ems. The baseline lies so that capitals stand in the middle of their line.
    static constexpr float kLineHeight = 1.25f, kAscent = 0.975f;

    struct Line {
        /// Glyphs.
        int begin = 0, end = 0;
        /// Without the spaces at its end.
        float width = 0;
        /// Its largest size, and how far its baseline is below the paragraph's top.
        float em = 0, baseline = 0;
    };

    void Break(ShapedText& shaped, float width, float lineSpacing);
    /// Each line's characters in reading order, its line feed included.
    std::vector<std::u32string> LinesOf(const ShapedText& shaped) const;
    /// The blank above the first line and below the last may stick out.
    bool FitsIn(Vec2 box) const;

    std::vector<Line> lines;
    /// Glyphs in the order they are laid out, left to right, line by line; empty if that is the order they are kept in.
    std::vector<int> order;
    Vec2 size{0};
    /// A word was wider than a whole line.
    bool splitsWord = false;

private:
    int EndOfLine(ShapedText& shaped, int begin, float width);
    void AddLine(const ShapedText& shaped, int begin, int end, float lineSpacing);
    void Reorder(const ShapedText& shaped);
};

}  // namespace engine
