/*
 * Turns numbers into text and fills the placeholders of a pattern. FormatList copies the plain
 * letters and hands each placeholder to FillPlaceholder, which either formats one argument or
 * picks the words of a plural and sends them through FormatList again. Styled numbers become a
 * Decimal first, so integers of any length and floating-point values share one way of rounding and
 * padding. A malformed pattern or style throws an Error.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/big_integer.h"
#include "engine/core/error.h"
#include "engine/core/parse.h"

namespace engine {

namespace {

// Significant digits kept before any further rounding. They hide binary noise: 0.1f is really
// about 0.1000000015, but 7 digits give 0.1000000.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMostPrecision = 99;

/// Rounding works on decimal digits, so 2.675 goes up although the nearest float lies just below it.
struct Decimal {
    // Expects digits with at most a minus before them: "-120" becomes "120" with the point after
    // 3.
    static Decimal OfWhole(std::string_view text) {
        const bool negative = text.starts_with('-');
        text.remove_prefix(negative);
        return {negative, std::string(text), static_cast<int>(text.size())};
    }

    // Scientific notation puts one digit before the point: 1234.5 with 7 digits prints as
    // "1.234500e+03", which becomes "1234500" with the point after 4. At least 2 significant
    // digits are needed, or there would be no point to erase.
    static Decimal OfReal(double value, int significant) {
        std::string digits = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const std::size_t mark = digits.find('e');
        const int exponent = std::stoi(digits.substr(mark + 1));
        digits.erase(mark).erase(1, 1);
        return {value < 0, digits, exponent + 1};
    }

    // Halves go away from zero, as the sign is kept apart. For 2.675 and 2 decimals, 3 digits are
    // kept, the next is a 5, and "267" becomes "268".
    void Round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        // Below 0, even the first digit lies past the place that decides, so the number rounds to
        // zero: 0.001 with 1 decimal gives -1.
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        // Nothing is left to raise, so the carry becomes a new leading 1: 9.99 with 1 decimal
        // loses both nines and turns into "1" with the point after 2, which reads as 10.0.
        if (digits.empty()) {
            digits += '1';
            ++point;
        } else {
            ++digits.back();
        }
    }

    std::string Text(int leastWhole, int leastDecimals, int mostDecimals) {
        Round(mostDecimals);
        std::string whole, fraction;
        for (int i = 0; i < point; ++i) whole += DigitAt(i);
        for (int i = 0; i < mostDecimals; ++i) fraction += DigitAt(point + i);
        // Drops every digit of a whole part that is zero; `leastWhole` then decides how many zeros
        // return. With 0 of them, 0.5 is written ".5".
        whole.erase(0, whole.find_first_not_of('0'));
        while (std::ssize(fraction) > leastDecimals && fraction.back() == '0') fraction.pop_back();

        // Judged after rounding, so -0.001 with 2 decimals is "0.00" and not "-0.00".
        const bool isZero = digits.find_first_not_of('0') == std::string::npos;
        return fmt::format("{}{:0>{}}{}{}", negative && !isZero ? "-" : "", whole, leastWhole,
                           fraction.empty() ? "" : ".", fraction);
    }

    // Places outside the stored digits read as zero. Round can therefore drop digits without
    // filling up, and 0.05 can be stored as a 5 with the point at -1.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    bool negative;
    std::string digits;
    /// How many digits stand before the point.
    int point;
};

int ParseCount(std::string_view text, int most) {
    const std::optional<int> count = TryParseInt(text);
    if (!count || *count < 0 || *count > most) Fail("\"{}\" is not a number from 0 to {}", text, most);
    return *count;
}

std::string ByPicture(Decimal number, std::string_view picture) {
    if (picture.find_first_not_of("0#.") != std::string_view::npos) Fail("unknown number style \"{}\"", picture);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // The minimum keeps the start in range for a picture without a point.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return number.Text(std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'), fraction.size());
}

std::string Styled(Decimal number, std::string_view style) {
    const auto precision = [&](int usual) {
        return style.size() > 1 ? ParseCount(style.substr(1), kMostPrecision) : usual;
    };
    switch (style.front()) {
        case 'D':
        // At least one digit, so that zero under "D0" isn't an empty text. "D3" turns 7 into
        // "007".
        case 'd': return number.Text(std::max(precision(1), 1), 0, 0);
        case 'F':
        case 'f': return number.Text(1, precision(2), precision(2));
        case 'P':
        // Moving the point multiplies by 100 without floating-point error: 0.125 under "P0" is
        // 12.5 and then "13%".
        case 'p': number.point += 2; return number.Text(1, precision(2), precision(2)) + "%";
        default: return ByPicture(number, style);
    }
}

std::string RealText(double value, int significant, std::string_view style) {
    // These have no digits for OfReal to take apart, so they are answered first, whatever the
    // style.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (!style.empty()) return Styled(Decimal::OfReal(value, significant), style);
    // Negative zero equals 0 too, and so loses its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

std::string WholeText(std::string digits, std::string_view style) {
    return style.empty() ? digits : Styled(Decimal::OfWhole(digits), style);
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Where the brace at `open` is closed, counting the ones inside.
std::size_t ClosingBrace(std::string_view pattern, std::size_t open) {
    // Doubled braces count as well, so inside a placeholder they must come in pairs that balance.
    int depth = 0;
    for (std::size_t i = open; i < pattern.size(); ++i) {
        if (pattern[i] == '{') ++depth;
        if (pattern[i] == '}' && --depth == 0) return i;
    }
    Fail("a stray brace in \"{}\"", pattern);
}

/// Only a plain decimal has a category; a shortened "1.5K" or a word has none.
std::optional<double> PluralOperand(const FormatArg& arg) {
    const auto& value = arg.value;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<float>(&value)) return *real;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    const std::string& text = std::holds_alternative<FormatArg::Digits>(value) ? std::get<FormatArg::Digits>(value).text
                                                                               : std::get<std::string>(value);
    std::string_view digits = text;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    const bool plain =
        !digits.empty() &&
        std::ranges::all_of(digits, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }) &&
        std::ranges::count(digits, '.') <= 1 && digits.front() != '.' && digits.back() != '.';
    if (!plain) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

/// "one {# seat} other {# seats}": the case that the number takes, or "other".
std::string_view PluralCase(std::string_view cases, std::optional<double> number, const PluralRule& plural) {
    const std::string category = number ? plural(*number) : "other";
    // An exact "=1" beats the category, which beats "other", in whatever order they are written.
    // If a selector is repeated, the last one wins.
    std::optional<std::string_view> exact, chosen, other;
    while (!(cases = TrimBlanks(cases)).empty()) {
        const std::size_t open = cases.find('{');
        if (open == std::string_view::npos) Fail("a plural case without words in \"{}\"", cases);
        const std::string_view selector = TrimBlanks(cases.substr(0, open));
        const std::size_t close = ClosingBrace(cases, open);
        const std::string_view words = cases.substr(open + 1, close - open - 1);
        if (selector == "other") other = words;
        if (selector == category) chosen = words;
        // An unreadable number after '=' gives an empty optional, which equals no value, so that
        // case is never taken.
        if (selector.starts_with('=') && number && TryParseInt(selector.substr(1)) == *number) exact = words;
        cases.remove_prefix(close + 1);
    }
    if (!other) Fail("a plural without an \"other\" case");
    return exact ? *exact : chosen ? *chosen : *other;
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args, const PluralRule& plural) {
    // A comma is looked for before a colon, so a style can't contain one: it would be taken for a
    // choice.
    const std::size_t comma = placeholder.find(',');
    if (comma != std::string_view::npos) {
        // Without arguments the limit is -1, which refuses every index.
        const int index = ParseCount(TrimBlanks(placeholder.substr(0, comma)), static_cast<int>(args.size()) - 1);
        std::string_view rest = placeholder.substr(comma + 1);
        const std::size_t kindEnd = rest.find(',');
        if (kindEnd == std::string_view::npos || TrimBlanks(rest.substr(0, kindEnd)) != "plural") {
            Fail("unknown choice \"{}\"", placeholder);
        }
        const std::string_view words = PluralCase(rest.substr(kindEnd + 1), PluralOperand(args[index]), plural);
        std::string filled;
        // The number goes in before the words are filled, so they may hold placeholders of their
        // own: "{0, plural, one {# seat} other {# seats for {1}}}" with 3 and "Ann" first becomes
        // "3 seats for {1}".
        for (const char letter : words) filled += letter == '#' ? FormatNumber(args[index]) : std::string(1, letter);
        return FormatList(filled, args, plural);
    }
    const std::size_t colon = placeholder.find(':');
    const int index = ParseCount(placeholder.substr(0, colon), static_cast<int>(args.size()) - 1);
    return FormatNumber(args[index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

// Kept as digits, since a double would lose the end of a long number.
FormatArg::FormatArg(const BigInteger& number) : value(Digits{number.ToString()}) {}

// A word is returned as it is, whatever the style.
std::string FormatNumber(const FormatArg& number, std::string_view style) {
    const auto& value = number.value;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return WholeText(std::to_string(*whole), style);
    if (const auto* digits = std::get_if<FormatArg::Digits>(&value)) return WholeText(digits->text, style);
    if (const auto* real = std::get_if<float>(&value)) return RealText(*real, kFloatDigits, style);
    if (const auto* real = std::get_if<double>(&value)) return RealText(*real, kDoubleDigits, style);
    return std::get<std::string>(value);
}

std::string EnglishPlural(double number) {
    return number == 1 ? "one" : "other";
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, const PluralRule& plural) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
            // Steps over the second brace of a pair, so "{{" prints a single one.
            text += pattern[++i];
        } else {
            if (letter == '}') Fail("a stray brace in \"{}\"", pattern);
            const std::size_t close = ClosingBrace(pattern, i);
            text += FillPlaceholder(pattern.substr(i + 1, close - i - 1), args, plural);
            // The loop goes on behind the closing brace, which would otherwise count as a stray
            // one.
            i = close;
        }
    }
    return text;
}

}  // namespace engine
