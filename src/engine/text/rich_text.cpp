/*
 * Turns marked-up UTF-8 into characters that each point at a style. Read offers each `<` to
 * TagReader, which either takes a whole tag or leaves the bracket to be read as text. Styles are
 * only ever added: a tag pushes a new one, and Append gives a character the last, so earlier
 * characters keep theirs. Open saves the outer value that Close brings back.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/core/parse.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr float kLargestSize = 500;

std::optional<Color> ColorOf(std::string_view value) {
    static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
        {"black", 0x000000}, {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x008000},
        {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"grey", 0x808080}};
    for (const auto& [name, rgb] : kNamed) {
        if (ToLower(value) == name) return Color::Hex(rgb);
    }
    return TryParseColor(value);
}

// Reads the number at the front, so "80%" of a base of 24 gives 19.2. Text without a number leaves
// zero, which is refused like any size out of range.
std::optional<float> SizeOf(std::string_view value, float base) {
    float size = 0;
    std::from_chars(value.data(), value.data() + value.size(), size);
    if (value.ends_with('%')) size *= base / 100;
    return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    value = Trim(value);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class TagReader {
public:
    explicit TagReader(RichText& text) : text(text) {}

    void Append(char32_t character) {
        text.characters += character;
        text.styleOf.push_back(static_cast<int>(text.styles.size()) - 1);
    }

    /// False, with the text left alone, unless it starts with one of our tags.
    bool TakeTag(std::string_view& rest) {
        // Another `<` before the `>` means that this one is plain text: in "1 < 2 <size=30>" only
        // the second opens a tag.
        const std::size_t end = rest.find_first_of("<>", 1);
        if (end == rest.npos || rest[end] != '>') return false;
        const std::string_view tag = rest.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        const std::string name = ToLower(Trim(tag.substr(0, equals)));
        // The equals sign alone decides between opening and closing, so "<color>" without a value
        // stays as written.
        if (!(equals == tag.npos ? Close(name) : Open(name, Unquoted(tag.substr(equals + 1))))) return false;
        rest.remove_prefix(end + 1);
        return true;
    }

private:
    bool Open(std::string_view name, std::string_view value) {
        TextStyle style = text.styles.back();
        if (name == "color") {
            // Saved even if the value turns out bad, so that the closing tag takes back its own
            // entry and not an outer tag's.
            outerColors.push_back(style.color);
            if (const auto color = ColorOf(value)) style.color = color;
        } else if (name == "size") {
            outerSizes.push_back(style.size);
            // Percentages are of the text's own size, not of the enclosing tag's, so nested ones
            // don't multiply.
            style.size = SizeOf(value, text.styles.front().size).value_or(style.size);
        } else if (name == "sprite") {
            // This style serves the one sprite character; the plain copy pushed below takes over
            // for the text after it.
            text.styles.push_back({style.size, style.color, std::string(value)});
            if (!value.empty()) Append(RichText::kSpriteCharacter);
        } else {
            return false;
        }
        text.styles.push_back(style);
        return true;
    }

    bool Close(std::string_view name) {
        const auto restore = [](auto& value, auto& outer) {
            // A closing tag with nothing to close is still taken out of the text, and changes
            // nothing.
            if (outer.empty()) return;
            value = outer.back();
            outer.pop_back();
        };
        TextStyle style = text.styles.back();
        if (name == "/color") {
            restore(style.color, outerColors);
        } else if (name == "/size") {
            restore(style.size, outerSizes);
        } else {
            return false;
        }
        text.styles.push_back(style);
        return true;
    }

    RichText& text;
    // Colours and sizes are kept apart, so their tags may overlap without being nested.
    std::vector<std::optional<Color>> outerColors;
    std::vector<float> outerSizes;
};

}  // namespace

void RichText::Read(std::string_view source, float size, bool tags) {
    characters.clear();
    styleOf.clear();
    // The base style has to be there before any tag or character is read, as both look at the last
    // style.
    styles.assign(1, {size, {}, {}});
    TagReader reader(*this);
    while (!source.empty()) {
        if (tags && source.front() == '<' && reader.TakeTag(source)) continue;
        const char32_t character = TakeCharacter(source);
        if (character != U'\r') reader.Append(character == U'\t' ? U' ' : character);
    }
}

}  // namespace engine
