/*
 * Cuts content text into pieces and turns them into numbers, vectors, colours and enum indices.
 * Split makes the pieces, trimmed and never empty, as views into the caller's text, which must
 * outlive them. Vectors go through Words and then the float Parse for each coordinate, so a bad
 * coordinate fails with that word quoted.
 */
#include "engine/core/parse.h"

#include <charconv>

#include "engine/core/error.h"

namespace engine {
namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        // Dropping empty pieces lets neighbouring separators count as one: "1, 2" splits into "1",
        // nothing and "2", and gives two words.
        if (const auto piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

template <class Number>
void ParseNumber(std::string_view text, Number& value, const char* kind) {
    text = Trim(text);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops at the first character that doesn't fit, so "12px" is caught by the end
    // test, and it accepts "inf" and "nan" for a float, which isfinite turns down.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) Fail("\"{}\" is not {}", text, kind);
}

template <int N>
void ParseVector(std::string_view text, glm::vec<N, float>& value) {
    const auto words = Words(text);
    const int count = static_cast<int>(words.size());
    if (count != 1 && count != N && !(N == 3 && count == 2)) Fail("\"{}\" should be {} numbers", text, N);
    value = glm::vec<N, float>(0);
    // With one word the index stays 0, so "2" fills a Vec3 as (2, 2, 2). With two words for a
    // Vec3, z keeps the zero set above.
    for (int i = 0; i < (count == 1 ? N : count); ++i) Parse(words[i % count], value[i]);
}

std::string Folded(std::string_view name) {
    std::string folded = ToLower(name);
    std::erase(folded, '-');
    return folded;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
    return Split(text, " \t\r\n,");
}

std::vector<std::string_view> ListItems(std::string_view text, bool singleWords) {
    // With singleWords, "a b" gives two items, but "a b; c" gives "a b" and "c".
    return singleWords && text.find(';') == text.npos ? Words(text) : Split(text, ";");
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::optional<Color> TryParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    // The error code isn't needed: a number too big for 32 bits has at least nine digits, which
    // the size switch rejects.
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    switch (text.size()) {
        // Doubles each digit: f80 becomes ff0000 | 8800 | 00, which is ff8800.
        case 3: return Color::Hex((bits & 0xf00) * 0x1100 | (bits & 0xf0) * 0x110 | (bits & 0xf) * 0x11);
        case 6: return Color::Hex(bits);
        case 8: return Color::Hex(bits >> 8, (bits & 255) / 255.f);
        default: return std::nullopt;
    }
}

std::string ColorText(Color color) {
    const auto byte = [](float channel) { return RoundHalfEven(Clamp01(channel) * 255); };
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
    // Compared after rounding, so an alpha of 0.999 counts as opaque.
    return byte(color.a) == 255 ? rgb : fmt::format("{}{:02x}", rgb, byte(color.a));
}

std::optional<int> TryParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

void Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false" && text != "1" && text != "0") Fail("\"{}\" is not true or false", text);
    value = text == "true" || text == "1";
}

void Parse(std::string_view text, int& value) {
    ParseNumber(text, value, "a whole number");
}

void Parse(std::string_view text, float& value) {
    ParseNumber(text, value, "a number");
}

void Parse(std::string_view text, double& value) {
    ParseNumber(text, value, "a number");
}

void Parse(std::string_view text, std::string& value) {
    value = text;
}

void Parse(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}

void Parse(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}

void Parse(std::string_view text, Vec4& value) {
    ParseVector(text, value);
}

void Parse(std::string_view text, Color& value) {
    const auto color = TryParseColor(Trim(text));
    if (!color) Fail("\"{}\" is not a colour", text);
    value = *color;
}

int ParseChoice(std::string_view text, std::span<const std::string_view> names) {
    const std::string wanted = Folded(text);
    std::string choices;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An empty name can't be chosen but still takes up its place, so later names keep their
        // index.
        if (names[i].empty()) continue;
        if (Folded(names[i]) == wanted) return static_cast<int>(i);
        choices.append(choices.empty() ? "" : ", ").append(names[i]);
    }
    Fail("\"{}\" is not one of {}", text, choices);
}

}  // namespace engine
