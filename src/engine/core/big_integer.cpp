/*
 * Calculates in plain 64-bit integers while operands and result fit, and leaves the rest to GMP.
 * Sums, differences and products try a checked built-in first and fall back to Large::Apply when
 * it overflows. What GMP computes comes back through Large::Make, which limits it and returns to
 * the small form when it can. So `large` is set only beyond 64 bits, and comparison relies on
 * that.
 */
#include "engine/core/big_integer.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "engine/core/error.h"

namespace engine {

namespace {
using Limits = std::numeric_limits<std::int64_t>;
static_assert(sizeof(long) == sizeof(std::int64_t), "GMP takes its small operands as long");

constexpr int kLeastFirst = -1;

void CheckDivisor(const BigInteger& divisor) {
    // Comes before either path: integer division by zero is undefined, and GMP would end the
    // process.
    if (divisor.IsZero()) Fail("division by zero");
}
}  // namespace

struct BigInteger::Large {
    Large() { mpz_init(number); }
    explicit Large(const BigInteger& value) {
        if (value.large) {
            mpz_init_set(number, value.large->number);
        } else {
            mpz_init_set_si(number, value.small);
        }
    }
    // A copied mpz_t would point at the same digits, and both destructors would free them.
    Large(const Large&) = delete;
    ~Large() { mpz_clear(number); }

    /// Lets `compute` fill in a number, and keeps it in the small form if it fits.
    template <class Compute>
    static BigInteger Make(Compute compute) {
        auto result = std::make_shared<Large>();
        compute(result->number);
        // The result is computed in full, then cut to 2^32768 - 1 with its sign kept. A number of
        // exactly 32768 bits passes untouched.
        if (constexpr std::size_t kMostBits = kMostWords * 32; mpz_sizeinbase(result->number, 2) > kMostBits) {
            const bool negative = mpz_sgn(result->number) < 0;
            mpz_set_ui(result->number, 0);
            mpz_setbit(result->number, kMostBits);
            mpz_sub_ui(result->number, result->number, 1);
            if (negative) mpz_neg(result->number, result->number);
        }
        if (mpz_fits_slong_p(result->number)) return mpz_get_si(result->number);
        // Saturated, so that Sign, IsZero and ToInt64 can answer from `small` without asking GMP.
        BigInteger value = mpz_sgn(result->number) < 0 ? Limits::min() : Limits::max();
        value.large = std::move(result);
        return value;
    }

    static BigInteger Apply(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInteger& a,
                            const BigInteger& b) {
        // The temporary operands last until the operation has returned.
        return Make([&](mpz_ptr result) { operation(result, Large(a).number, Large(b).number); });
    }

    mpz_t number;
};

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) Fail("{} is not an amount", value);
    // 2^63 itself doesn't fit. -2^63 takes the slow path too, and Make brings it back to the small
    // form.
    if (std::abs(value) < 0x1p63) return static_cast<std::int64_t>(value);
    return Large::Make([&](mpz_ptr result) { mpz_set_d(result, value); });
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    BigInteger value;
    // Any 18 digits fit, while 19 may not. Longer text goes through GMP even if its value turns
    // out small.
    if (text.size() <= Limits::digits10) {
        for (const char digit : text) value.small = value.small * 10 + (digit - '0');
    } else {
        value = Large::Make([&](mpz_ptr result) { mpz_set_str(result, std::string(text).c_str(), 10); });
    }
    // The sign comes last: "-9223372036854775808" is first read as 2^63, a large value, and
    // negation makes it small.
    return negative ? -value : value;
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    Fail("\"{}\" is not a whole number", text);
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    return Large::Make([&](mpz_ptr result) { mpz_pow_ui(result, Large(base).number, exponent); });
}

BigInteger BigInteger::FromMagnitude(std::span<const std::uint32_t> words, bool negative) {
    return Large::Make([&](mpz_ptr result) {
        mpz_import(result, words.size(), kLeastFirst, sizeof(std::uint32_t), 0, 0, words.data());
        if (negative) mpz_neg(result, result);
    });
}

std::vector<std::uint32_t> BigInteger::Magnitude() const {
    const Large value(*this);
    // Rounds up to whole words: 33 bits take 2. Zero counts as one bit and mpz_export writes
    // nothing for it, so it gives a single word of 0.
    std::vector<std::uint32_t> words((mpz_sizeinbase(value.number, 2) + 31) / 32);
    mpz_export(words.data(), nullptr, kLeastFirst, sizeof(std::uint32_t), 0, 0, value.number);
    return words;
}

std::string BigInteger::ToString() const {
    if (!large) return std::to_string(small);
    // Two characters more than the digits, for the minus sign and the terminator; the text is then
    // cut to its real length.
    std::string text(mpz_sizeinbase(large->number, 10) + 2, '\0');
    text.resize(std::strlen(mpz_get_str(text.data(), 10, large->number)));
    return text;
}

double BigInteger::ToDouble() const {
    using Doubles = std::numeric_limits<double>;
    if (!large) return static_cast<double>(small);
    // 1024 bits still fit, as mpz_get_d rounds towards zero.
    if (mpz_sizeinbase(large->number, 2) > Doubles::max_exponent) return Sign() * Doubles::max();
    return mpz_get_d(large->number);
}

float BigInteger::ToFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped first, since converting a double beyond float's range is undefined.
    return static_cast<float>(std::clamp(ToDouble(), -kLargest, kLargest));
}

std::int64_t BigInteger::ToInt64() const {
    return small;
}

int BigInteger::ToInt() const {
    using Ints = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(small, Ints::min(), Ints::max()));
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    std::int64_t sum;
    if (!a.large && !b.large && !__builtin_add_overflow(a.small, b.small, &sum)) return sum;
    return BigInteger::Large::Apply(mpz_add, a, b);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    std::int64_t difference;
    if (!a.large && !b.large && !__builtin_sub_overflow(a.small, b.small, &difference)) return difference;
    return BigInteger::Large::Apply(mpz_sub, a, b);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    std::int64_t product;
    if (!a.large && !b.large && !__builtin_mul_overflow(a.small, b.small, &product)) return product;
    return BigInteger::Large::Apply(mpz_mul, a, b);
}

// Dividing by -1 is the one way a quotient can overflow, so it takes the slow path.
BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    CheckDivisor(b);
    if (!a.large && !b.large && b.small != -1) return a.small / b.small;
    return BigInteger::Large::Apply(mpz_tdiv_q, a, b);
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    CheckDivisor(b);
    // The lowest value % -1 is undefined, as its quotient overflows. The remainder takes the
    // dividend's sign on both paths: -7 % 3 is -1.
    if (!a.large && !b.large && b.small != -1) return a.small % b.small;
    return BigInteger::Large::Apply(mpz_tdiv_r, a, b);
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a.large && b.large) return mpz_cmp(a.large->number, b.large->number) <=> 0;
    // A large operand lies outside the 64-bit range, so its sign alone decides against a small
    // one.
    if (a.large) return a.Sign() <=> 0;
    if (b.large) return 0 <=> b.Sign();
    return a.small <=> b.small;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.ToString();
}

}  // namespace engine
