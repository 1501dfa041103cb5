#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

#include "engine/core/big_integer.h"
#include "engine/core/error.h"
#include "engine/core/parse.h"

namespace engine {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMostPrecision = 99;

/// Rounding works on decimal digits, so 2.675 goes up although the nearest float lies just below it.
struct Decimal {
    static Decimal OfWhole(std::string_view text) {
        const bool negative = text.starts_with('-');
        text.remove_prefix(negative);
        return {negative, std::string(text), static_cast<int>(text.size())};
    }

    static Decimal OfReal(double value, int significant) {
        std::string digits = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const std::size_t mark = digits.find('e');
        const int exponent = std::stoi(digits.substr(mark + 1));
        digits.erase(mark).erase(1, 1);
        return {value < 0, digits, exponent + 1};
    }

    void Round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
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
        whole.erase(0, whole.find_first_not_of('0'));
        while (std::ssize(fraction) > leastDecimals && fraction.back() == '0') fraction.pop_back();

        const bool isZero = digits.find_first_not_of('0') == std::string::npos;
        return fmt::format("{}{:0>{}}{}{}", negative && !isZero ? "-" : "", whole, leastWhole,
                           fraction.empty() ? "" : ".", fraction);
    }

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
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return number.Text(std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'), fraction.size());
}

std::string Styled(Decimal number, std::string_view style) {
    const auto precision = [&](int usual) {
        return style.size() > 1 ? ParseCount(style.substr(1), kMostPrecision) : usual;
    };
    switch (style.front()) {
        case 'D':
        case 'd': return number.Text(std::max(precision(1), 1), 0, 0);
        case 'F':
        case 'f': return number.Text(1, precision(2), precision(2));
        case 'P':
        case 'p': number.point += 2; return number.Text(1, precision(2), precision(2)) + "%";
        default: return ByPicture(number, style);
    }
}

std::string RealText(double value, int significant, std::string_view style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (!style.empty()) return Styled(Decimal::OfReal(value, significant), style);
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

std::string WholeText(std::string digits, std::string_view style) {
    return style.empty() ? digits : Styled(Decimal::OfWhole(digits), style);
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
    const std::size_t colon = placeholder.find(':');
    const int index = ParseCount(placeholder.substr(0, colon), static_cast<int>(args.size()) - 1);
    return FormatNumber(args[index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

FormatArg::FormatArg(const BigInteger& number) : value(Digits{number.ToString()}) {}

std::string FormatNumber(const FormatArg& number, std::string_view style) {
    const auto& value = number.value;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return WholeText(std::to_string(*whole), style);
    if (const auto* digits = std::get_if<FormatArg::Digits>(&value)) return WholeText(digits->text, style);
    if (const auto* real = std::get_if<float>(&value)) return RealText(*real, kFloatDigits, style);
    if (const auto* real = std::get_if<double>(&value)) return RealText(*real, kDoubleDigits, style);
    return std::get<std::string>(value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
            text += pattern[++i];
        } else {
            const std::size_t close = pattern.find('}', i);
            if (letter == '}' || close == std::string_view::npos) Fail("a stray brace in \"{}\"", pattern);
            text += FillPlaceholder(pattern.substr(i + 1, close - i - 1), args);
            i = close;
        }
    }
    return text;
}

}  // namespace engine
