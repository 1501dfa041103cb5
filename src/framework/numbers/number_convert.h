// Amounts and durations as short texts: 9999, 12.3K, 1.23M, 62:05.
#pragma once

#include "engine/core/big_integer.h"
#include "namespaces.h"

namespace framework::NumberConvert {

/// Cuts and never rounds up, so nobody seems able to afford what they can't.
std::string ConvertBigIntegerToFloat(const BigInteger& num);
std::string ConvertToFloat(float num);

/// The trimming steps of the two above. The first takes thousandths.
std::string ReserveThreeDecimal(const BigInteger& b);
std::string ReserveThreeDecimal(float f);
std::string RemoveEndZero(std::string str);

/// Halves go to even.
float ReserveTwoDecimal_2(float f);

/// HH:MM:SS and MM:SS; the first field doesn't wrap.
std::string TimeCovertTimeSpan(std::int64_t seconds);
std::string TimeCovertMinute(std::int64_t seconds);

/// A clock's fields, which do wrap: HH:MM:SS, MM:SS, and seconds with hundredths.
std::string TimeCovertTimeSpanWrapped(float seconds);
std::string TimeCovertSecond(float seconds);
std::string TimeCovertToMilliseconds(float seconds);

}  // namespace framework::NumberConvert
