/*
 * Formats numbers for display in about three digits with a unit suffix, and durations as clock
 * texts. Large integers are carried as whole thousandths until the last step, so that dividing by
 * a unit keeps three decimals.
 */
#include "framework/numbers/number_convert.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "framework/numbers/time_help.h"

namespace framework::NumberConvert {

namespace {

// A number from `from` upwards is divided by `divisor`. The units are tried from the top, so the
// largest must come first.
struct Unit {
    std::int64_t from, divisor;
    const char* suffix;
};

// Thousands start at five digits: 9999 is no longer than 9.99K.
constexpr Unit kUnits[] = {{1'000'000'000'000, 1'000'000'000'000, "T"},
                           {1'000'000'000, 1'000'000'000, "B"},
                           {1'000'000, 1'000'000, "M"},
                           {10'000, 1'000, "K"}};

/// Three digits, or the whole part if that is longer.
std::string KeepThreeDigits(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    // Four characters are three digits and the point: "12.345" gives "12.3", cut and not rounded.
    // "1234.5" gives "1234".
    return text.substr(0, point >= 3 ? point : 4);
}

}  // namespace

std::string ConvertBigIntegerToFloat(const BigInteger& num) {
    for (const Unit& unit : kUnits) {
        // 12345 becomes 12345 thousandths of a K, and then "12.3K".
        if (num >= unit.from) return ReserveThreeDecimal(num * 1000 / unit.divisor) + unit.suffix;
    }
    return ReserveThreeDecimal(num * 1000);
}

std::string ConvertToFloat(float num) {
    for (const Unit& unit : kUnits) {
        if (num >= static_cast<float>(unit.from)) {
            return ReserveThreeDecimal(num / static_cast<float>(unit.divisor)) + unit.suffix;
        }
    }
    return ReserveThreeDecimal(num);
}

// Takes thousandths, unlike the float overload, which takes the number itself.
std::string ReserveThreeDecimal(const BigInteger& b) {
    // From here a float's text turns to an exponent, so the exact digits stand in.
    constexpr std::int64_t kBeyondFloat = 9'999'999'000;
    if (b.Abs() >= kBeyondFloat) return (b / 1000).ToString();
    // Cutting can leave idle zeros: 10040 gives "10.04", then "10.0", and at last "10".
    return RemoveEndZero(KeepThreeDigits(FormatNumber(static_cast<float>(b.ToDouble() / 1000))));
}

std::string ReserveThreeDecimal(float f) {
    return KeepThreeDigits(FormatNumber(f, "0.##"));
}

std::string RemoveEndZero(std::string str) {
    // Without a point the zeros count, as in "100".
    if (str.find('.') == std::string::npos) return str;
    while (str.back() == '0') str.pop_back();
    if (str.back() == '.') str.pop_back();
    return str;
}

float ReserveTwoDecimal_2(float f) {
    return static_cast<float>(std::nearbyint(f * 100.0) / 100);
}

std::string TimeCovertTimeSpan(std::int64_t seconds) {
    // Hours don't wrap at a day: 90061 seconds give "25:01:01".
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string TimeCovertMinute(std::int64_t seconds) {
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::string TimeCovertTimeSpanWrapped(float seconds) {
    return TimeHelp::CoverNumberToTimer(seconds, true);
}

std::string TimeCovertSecond(float seconds) {
    return TimeHelp::CoverNumberToTimer(seconds, false);
}

std::string TimeCovertToMilliseconds(float seconds) {
    // Negative times count as zero.
    const auto milliseconds = RoundHalfEven<std::int64_t>(std::max(seconds, 0.f) * 1000.0);
    // Shows seconds within the minute and hundredths: 61.239 gives "01:23".
    return Format("{0:D2}:{1:D2}", milliseconds / 1000 % 60, milliseconds % 1000 / 10);
}

}  // namespace framework::NumberConvert
