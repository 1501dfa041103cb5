// A text in a rectangle: wrapped, shrunk to fit, outlined, with tags (rich_text.h). See docs/text.md.
#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Font;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Nothing is shaped until it is measured or drawn. A side of the rectangle that is 0 sets no limit.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    TextAlign align = TextAlign::Center;
    /// Its width; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Hex(0x000000);
    /// The character before which a caret is drawn.
    std::optional<int> caret;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    /// Null while it uses the default.
    const AssetRef<Font>& GetFont() const { return font; }
    void SetFont(AssetRef<Font> value);
    float FontSize() const { return size; }
    void SetFontSize(float value) { Change(size, value); }
    void SetWrap(bool value) { Change(wrap, value); }
    void SetShrink(bool value) { Change(shrink, value); }
    /// Off for anything that a player wrote.
    void SetTags(bool value) { Change(tags, value); }
    bool HasTags() const { return tags; }
    /// Shows only the first part of the characters, each where it will stay. SetText shows them all again.
    void SetRevealed(float fraction) { revealed = fraction; }

    /// At full size, broken only at its own line feeds.
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// The size it has shrunk to.
    float DrawnSize() const;
    int LineCount() const;
    /// Its characters line by line as drawn, in reading order, each line's line feed included.
    std::vector<std::u32string> Lines() const;
    /// It overflows its rectangle, breaks a word that has no room, or lacks a glyph.
    bool IsClipped() const;
    /// The box that its lines fill, in the node's coordinates.
    Rect LinesRect() const;

    /// The line, with no width, that stands before this character, in the node's coordinates.
    Rect CaretAt(int character) const;
    /// The caret position nearest to a point in the node's coordinates.
    int CharacterNear(Vec2 point) const;

    void Paint(Painter& painter) override;
    void Bind(Fields& fields) override;

private:
    struct Cache;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    Cache& Shaped() const;
    Cache& Fitted() const;
    /// The room that the text is fitted to.
    Vec2 Box() const;
    Vec2 StartOfLine(int line) const;
    template <class Visit>
    void ForEachGlyph(Visit visit) const;

    std::string text;
    AssetRef<Font> font;
    float size = 28, minSize = 16, lineSpacing = 1, revealed = 1;
    bool wrap = true, shrink = true, tags = true;
    mutable bool stale = true;
    mutable std::unique_ptr<Cache> cache;
};

namespace tween {
/// A typewriter: sets the text as it starts and reveals it evenly, tags and line breaks intact.
Tween Type(Handle<Text> label, std::string text, float seconds);
}  // namespace tween

}  // namespace engine
