/*
 * Pins down the engine's number, text, map, random and date helpers by exact results, mostly at
 * the edges where plain C++ arithmetic would overflow or round differently. The tests share no
 * state and can run in any order. Most go through a table of inputs and expected results, and
 * print the input when a row fails. Bad input either throws Error or, in the Try functions, yields
 * an empty result.
 */
#include <gmock/gmock.h>

#include "engine/core/big_integer.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(BigInteger, CrossesTheEdgeOf64BitsInBothDirections) {
    const BigInteger most = INT64_MAX, least = INT64_MIN;
    EXPECT_EQ((most + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((least - 1).ToString(), "-9223372036854775809");
    // In 64-bit integers this quotient, 2^63, overflows and is undefined; here it has to grow past
    // the edge.
    EXPECT_EQ(least / -1, most + 1);
    EXPECT_EQ(least % -1, 0);
    EXPECT_EQ(most * most / most, most);
    EXPECT_LT(most, most + 1);
    EXPECT_GT(least, least - 1);
    // Division truncates toward zero and the remainder takes the sign of the dividend: 10^30 / 7
    // is 142857 repeated five times, so the last digit is 7 and the result -7.
    EXPECT_EQ(-BigInteger::Pow(10, 30) / 7 % 10, -7);
    EXPECT_THROW(most / 0, Error);
}

// A save holds no larger amount: one that the game could reach but not read back would cost the whole save.
TEST(BigInteger, StopsAtTheLargestAmountThatASaveHolds) {
    constexpr std::size_t kMost = BigInteger::kMostWords;
    // All words full makes 2^(32 * kMost) - 1, so the power of two below is exactly one too large
    // and is held at the limit.
    const BigInteger most = BigInteger::FromMagnitude(std::vector<std::uint32_t>(kMost, UINT32_MAX), false);
    // Compared as truths: a failure would print ten thousand digits.
    EXPECT_TRUE(BigInteger::Parse(std::string(12'000, '9')) == most);
    EXPECT_TRUE(BigInteger::Parse("-" + std::string(12'000, '9')) == -most);
    EXPECT_TRUE(BigInteger::Pow(2, 32 * kMost) == most);
    EXPECT_TRUE(most + 1 == most);
    EXPECT_TRUE(most * most == most);
    EXPECT_TRUE(-most - most == -most);
    // The count of words decides here, not their values: five words too many give the limit
    // itself, not the lowest words.
    EXPECT_TRUE(BigInteger::FromMagnitude(std::vector<std::uint32_t>(kMost + 5, 7), false) == most);
    EXPECT_TRUE(most - 1 < most);
    // The limit is odd, so halving it twice loses one, which the last term puts back.
    EXPECT_TRUE(most / 2 + most / 2 + 1 == most);
    EXPECT_EQ(most.Magnitude().size(), kMost);
}

TEST(BigInteger, Converts) {
    const BigInteger huge = BigInteger::Pow(10, 400);
    EXPECT_EQ(BigInteger::Parse((-huge).ToString()), -huge);
    EXPECT_EQ(BigInteger::FromMagnitude(huge.Magnitude(), true), -huge);
    EXPECT_EQ(BigInteger(-2.9f), -2);
    EXPECT_EQ(BigInteger(0x1p80), BigInteger::Pow(2, 80));
    EXPECT_EQ(BigInteger::Pow(2, 80).ToFloat(), 0x1p80f);
    // 10^400 is far beyond the range of a float, so the conversion stops at a finite value instead
    // of infinity, as ToInt stops at INT32_MIN.
    EXPECT_TRUE(std::isfinite(huge.ToFloat()));
    EXPECT_EQ((-huge).ToInt(), INT32_MIN);
    EXPECT_THROW(BigInteger(NAN).Sign(), Error);
    for (const char* text : {"", "-", "1.5", "1 2", "1e3"}) EXPECT_FALSE(BigInteger::TryParse(text)) << text;
}

TEST(Format, WritesEveryStyle) {
    // Halves round away from zero (6.5 gives 07), and on the decimal as written: 2.675f is stored
    // as about 2.67499995 yet gives 2.68. D2 doesn't count the sign as a digit, a result of zero
    // loses its minus, and text passes through whatever the style.
    const struct {
        FormatArg number;
        const char *style, *text;
    } cases[] = {{4.5f, "", "4.5"},
                 {6.f, "", "6"},
                 {1.1f * 3, "", "3.3"},
                 {-0.f, "", "0"},
                 {9999999.f, "", "9999999"},
                 {1e7f, "", "1E+07"},
                 {7, "D2", "07"},
                 {-7, "D2", "-07"},
                 {0, "D2", "00"},
                 {123, "00", "123"},
                 {6.5f, "00", "07"},
                 {2.675f, "f2", "2.68"},
                 {9.995f, "f2", "10.00"},
                 {0.5f, "f0", "1"},
                 {-0.004f, "f2", "0.00"},
                 {0.0004f, "0.##", "0"},
                 {0.005f, "0.##", "0.01"},
                 {3.10f, "0.##", "3.1"},
                 {99.96, "0.#", "100"},
                 {0.125f, "P0", "13%"},
                 {1, "P0", "100%"},
                 {0.f, "P2", "0.00%"},
                 {BigInteger(5), "f1", "5.0"},
                 {"hi", "D2", "hi"}};
    for (const auto& [number, style, text] : cases) EXPECT_EQ(FormatNumber(number, style), text) << style;
}

TEST(Format, FillsPatternsAndRefusesBrokenOnes) {
    // Doubled braces stand for one brace, so the middle reads as an opening brace, 03 and a
    // closing brace.
    EXPECT_EQ(Format("{1}{{{0:D2}}}：{1}", 3, std::string("份")), "份{03}：份");
    for (const char* pattern : {"{1}", "{0", "}", "{}", "{a}", "{-1}", "{0:Q}", "{0:D999}"}) {
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
    }
}

TEST(Format, PicksPluralCasesByTheRuleGiven) {
    constexpr const char* kSeats = "{0, plural, =0 {no seats} one {# seat at {1}} other {# seats at {1}}}";
    // Calls 0 "one" to show that an exact =0 case wins over the rule's category, and 1.5 "one" to
    // show that the given rule replaces the English one.
    const PluralRule zeroIsOne = [](double n) { return n < 2 ? "one" : "other"; };
    const std::tuple<FormatArg, const PluralRule*, const char*> kCases[] = {
        {0, nullptr, "no seats"},
        {1, nullptr, "1 seat at the bar"},
        {2, nullptr, "2 seats at the bar"},
        {1.5f, nullptr, "1.5 seats at the bar"},
        {BigInteger(1), nullptr, "1 seat at the bar"},
        {"1", nullptr, "1 seat at the bar"},
        // A shortened number has no category of its own.
        {"1.0K", nullptr, "1.0K seats at the bar"},
        {0, &zeroIsOne, "no seats"},
        {1.5f, &zeroIsOne, "1.5 seat at the bar"},
    };
    for (const auto& [count, rule, text] : kCases) {
        const FormatArg args[] = {count, "the bar"};
        EXPECT_EQ(FormatList(kSeats, args, rule ? *rule : EnglishPlural), text) << text;
    }
    // In turn: no other case, an unknown kind, a missing last brace, a case without a body, and an
    // argument that wasn't passed.
    for (const char* pattern : {"{0, plural, one {#}}", "{0, choose, other {#}}", "{0, plural, one {#} other {#}",
                                "{0, plural, other}", "{1, plural, other {#}}"}) {
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
    }
}

TEST(OrderedMap, KeepsOrderAndAddressesThroughGrowthErasureAndCopies) {
    OrderedMap<int, int> map{{5, 50}, {1, 10}, {3, 30}};
    // This address is compared after a hundred insertions and erasures, so entries may not move in
    // memory while they live.
    const int* kept = map.Find(3);
    for (int key = 100; key < 200; ++key) map[key] = key;
    for (int key = 100; key < 200; ++key) map.erase(key);
    // An erased key that is added again goes to the end, hence the order 1, 3, 5 below.
    map.erase(5);
    map[5] = 51;
    EXPECT_FALSE(map.Add(1, 11));

    OrderedMap<int, int> copy = map;
    for (auto& [key, value] : copy) ++value;
    EXPECT_EQ(map.Find(3), kept);
    EXPECT_THAT(map, testing::ElementsAre(std::pair(1, 10), std::pair(3, 30), std::pair(5, 51)));
    EXPECT_THAT(copy.Keys(), testing::ElementsAre(1, 3, 5));
    EXPECT_THROW(map.at(2), Error);
}

TEST(WeightedIndex, PicksWhereTheRunningTotalReachesTheDraw) {
    const std::vector<int> weights{0, 3, 0, 2};
    const auto weightOf = [&](int i) { return weights[i]; };
    // The running totals are 0, 3, 3, 5. A draw of 3 stops at index 1 and 4 passes on to 3; a draw
    // of 0 is reached at once, even by a weight of zero; 6 exceeds the total and gives -1.
    const struct { int draw, index; } cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 3}, {5, 3}, {6, -1}};
    for (const auto& [draw, index] : cases) EXPECT_EQ(WeightedIndex(draw, 4, weightOf), index) << draw;
    EXPECT_EQ(WeightedIndex(1, 0, weightOf), -1);
}

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_EQ(DateTime::Of(1970, 1, 1), DateTime::Epoch());
    // One second reaches midnight of the leap day and 1.5 remain. The text drops the half second,
    // so parsing it back gives a time half a second earlier.
    const DateTime leapDay = DateTime::Of(2028, 2, 28, 23, 59, 59).AddSeconds(2.5);
    EXPECT_EQ(leapDay.ToString(), "02/29/2028 00:00:01");
    EXPECT_EQ(leapDay.SecondsSince(leapDay.Date()), 1.5);
    EXPECT_EQ(DateTime::TryParse(leapDay.ToString()), leapDay.AddSeconds(-0.5));
    EXPECT_EQ(leapDay.AddSeconds(1e30).ToString(), "12/31/9999 23:59:59");
    for (const char* text : {"", "02/29/2027 00:00:00", "01/01/2027 24:00:00", "01/01/2027 00:00:00x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

}  // namespace
}  // namespace engine
