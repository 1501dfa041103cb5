// Numbers as the player reads them, the same on every device, and the "{0}" patterns of translated texts.
//
//   (none)       4.5, 6, 1E+07   up to 7 significant digits of a float, 15 of a double
//   D2           07              a whole number, padded
//   f0, f2       3, 3.14         that many decimals
//   P0, P2       50%, 12.50%     times 100
//   00, 0.##     07, 3.1         0 is a digit that always shows, # one that shows unless it is a trailing zero
//
// Halves round away from zero.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class BigInteger;

/// One argument of a pattern. It owns its text, so it can be kept.
struct FormatArg {
    template <std::integral Integer>
    FormatArg(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const BigInteger& number);
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}

    /// The decimal text of a BigInteger.
    struct Digits {
        std::string text;
    };
    std::variant<std::int64_t, float, double, Digits, std::string> value;
};

/// A text ignores the style. An unknown style is an error.
std::string FormatNumber(const FormatArg& number, std::string_view style = {});

/// A number's plural category as a language names it: "zero", "one", "two", "few", "many" or "other".
using PluralRule = std::function<std::string(double)>;

/// English's: 1 is "one", and every other number "other".
std::string EnglishPlural(double number);

/// Fills in {0} or {0:style}; {{ and }} are braces. A stray brace or a missing argument is an error.
///
///     {0, plural, =0 {no seats} one {# seat} other {# seats}}
///
/// picks a case by the argument's plural category (an exact "=N" first), with # as its number. A text that isn't a
/// plain number, such as "1.5K", is "other".
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args,
                       const PluralRule& plural = EnglishPlural);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

}  // namespace engine
