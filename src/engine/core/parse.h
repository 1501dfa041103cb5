// Reading the values that content files spell out. Each Parse throws an Error that quotes the bad text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/type_name.h"

namespace engine {

/// Split at white space and commas.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);
/// Only A to Z.
std::string ToLower(std::string_view text);

/// "#rgb", "#rrggbb" or "#rrggbbaa", in either case.
std::optional<Color> TryParseColor(std::string_view text);
/// "#rrggbb", with the alpha added unless it is opaque.
std::string ColorText(Color color);

/// The whole text as a whole number, with no blanks and no sign but a minus; none otherwise.
std::optional<int> TryParseInt(std::string_view text);

void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, double& value);
void Parse(std::string_view text, std::string& value);
/// One number stands for every coordinate; a Vec3 given two has z = 0.
void Parse(std::string_view text, Vec2& value);
void Parse(std::string_view text, Vec3& value);
void Parse(std::string_view text, Vec4& value);
void Parse(std::string_view text, Color& value);

/// The index of a name, ignoring case and hyphens, so that "top-left" finds TopLeft.
int ParseChoice(std::string_view text, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
void Parse(std::string_view text, Enum& value) {
    value = static_cast<Enum>(ParseChoice(text, kEnumNames<Enum>));
}

/// Items are separated by semicolons, or by blanks if they are single words and there is no semicolon.
std::vector<std::string_view> ListItems(std::string_view text, bool singleWords);

template <class T>
void Parse(std::string_view text, std::vector<T>& list) {
    constexpr bool kIsVector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;
    list.clear();
    for (const std::string_view item : ListItems(text, !kIsVector)) {
        T value{};
        Parse(item, value);
        list.push_back(value);
    }
}

}  // namespace engine
