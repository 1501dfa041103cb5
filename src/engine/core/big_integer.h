// Whole numbers of nearly any size, for money. A value that fits 64 bits never allocates.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

class BigInteger {
public:
    /// Every result stops at 2^(32 * kMostWords) - 1 either way, nearly ten thousand digits: a save holds no more, and
    /// an amount that the game can't read back would cost the whole save.
    static constexpr std::size_t kMostWords = 1024;

    BigInteger() = default;
    template <std::signed_integral Integer>
    BigInteger(Integer value) : small(value) {}
    /// Drops the fraction. An error if the value isn't finite.
    template <std::floating_point Real>
    explicit BigInteger(Real value) : BigInteger(FromDouble(value)) {}

    /// Decimal digits with an optional sign.
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);
    /// The inverse of Magnitude().
    static BigInteger FromMagnitude(std::span<const std::uint32_t> words, bool negative);

    std::string ToString() const;
    /// All four stop at the largest value of their type.
    double ToDouble() const;
    float ToFloat() const;
    std::int64_t ToInt64() const;
    int ToInt() const;
    /// The absolute value in base 2^32, least significant word first.
    std::vector<std::uint32_t> Magnitude() const;

    int Sign() const { return (small > 0) - (small < 0); }
    bool IsZero() const { return small == 0; }
    BigInteger Abs() const { return small < 0 ? -*this : *this; }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Both round towards zero, like int; a zero divisor is an error.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }
    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

    BigInteger operator-() const { return 0 - *this; }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }

private:
    struct Large;

    static BigInteger FromDouble(double value);

    /// The value, or the nearest one that fits when `large` is set.
    std::int64_t small = 0;
    std::shared_ptr<const Large> large;
};

}  // namespace engine

template <>
struct fmt::formatter<engine::BigInteger> : fmt::formatter<std::string> {
    auto format(const engine::BigInteger& value, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(value.ToString(), context);
    }
};
