/*
 * Pins down how amounts, durations and timestamps become text or whole numbers, above all which
 * way each one rounds. Big integers and floats take separate paths with different results for the
 * same amount. The tests are plain tables of input and expected output and share no state.
 */
#include "framework/numbers/number_convert.h"

#include "framework/numbers/time_help.h"
#include "framework/startup/game_mgr.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using namespace NumberConvert;

TEST(NumberConvert, WholeAmountsAreCutNotRounded) {
    // Amounts below 10'000 and negative ones stay plain. Others keep three digits at most while a
    // larger unit is left, and a trailing zero goes: 12'050 is 12.0 thousand and reads "12K",
    // 999'999 never becomes "1000K". T is the last unit, so beyond it the number just grows.
    const std::pair<BigInteger, const char*> cases[] = {{0, "0"},
                                                        {100, "100"},
                                                        {9'999, "9999"},
                                                        {10'000, "10K"},
                                                        {12'050, "12K"},
                                                        {12'345, "12.3K"},
                                                        {100'500, "100K"},
                                                        {999'999, "999K"},
                                                        {1'000'999, "1M"},
                                                        {1'234'567, "1.23M"},
                                                        {1'500'000, "1.5M"},
                                                        {123'456'789'000, "123B"},
                                                        {5'000'000'000'000'000, "5000T"},
                                                        {-25'000, "-25000"},
                                                        {BigInteger::Pow(10, 30), "1000000000000000000T"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ConvertBigIntegerToFloat(amount), text);
}

TEST(NumberConvert, FloatAmountsKeepTheZeroOfACut) {
    const std::pair<float, const char*> cases[] = {{2.5f, "2.5"},     {2.456f, "2.46"}, {9'999, "9999"},
                                                   {12'050, "12.0K"}, {1.5e6f, "1.5M"}, {1e12f, "1T"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ConvertToFloat(amount), text);
    // Both values are exact in binary and thus true ties, which go to the even digit: 12.5
    // hundredths to 12, 37.5 to 38.
    EXPECT_EQ(ReserveTwoDecimal_2(0.125f), 0.12f);
    EXPECT_EQ(ReserveTwoDecimal_2(0.375f), 0.38f);
}

TEST(TimeTexts, OnlyTheTimerWraps) {
    EXPECT_EQ(TimeCovertTimeSpan(25 * 3600 + 61), "25:01:01");
    EXPECT_EQ(TimeCovertMinute(3725), "62:05");
    EXPECT_EQ(TimeCovertToMilliseconds(61.379f), "01:37");
    // The same 90'061 seconds as above, but the timer drops the full day. Without hours it drops
    // full hours: 3700 seconds are 61:40 and show as "01:40".
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(25 * 3600 + 61, true), "01:01:01");
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(3700, false), "01:40");
    // Rounding comes before the split into minutes and seconds, so this never reads "00:60".
    // Negative times stop at zero.
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(59.9996f, false), "01:00");
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(-1.5f, false), "00:00");
}

TEST(TimeHelp, StampsRoundToEvenAndDifferencesAreCutAndCapped) {
    const DateTime epoch = DateTime::Epoch();
    EXPECT_EQ(GameMgr::TotalSeconds(epoch.AddSeconds(1'800'000'000.5)), 1'800'000'000);
    EXPECT_EQ(GameMgr::TotalSeconds(epoch.AddSeconds(1'800'000'001.5)), 1'800'000'002);
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(epoch, epoch.AddSeconds(7.9), 100), 7);
    // A default DateTime lies too far from the epoch for an int, so the cap comes back.
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(epoch, DateTime(), INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace framework
