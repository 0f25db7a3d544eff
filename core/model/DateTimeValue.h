// The date-time value of the Windows 95/98 conversion path: days since
// 1899-12-30 00:00 as a double, the time of day in its fraction.
#pragma once

#include <cstdint>

#include "core/model/WinTypes.h"

namespace vt {

using TDateTime = double;

TDateTime SystemTimeToDateTime(const SYSTEMTIME& time);
// Rounds to the nearest millisecond; wDayOfWeek is computed from the date.
SYSTEMTIME DateTimeToSystemTime(TDateTime value);

// Shifts `value` by the given amount, any part of which may be negative. The sum of
// the parts below a day must stay within 32 bits, as it does for every zone bias.
TDateTime AddTime(TDateTime value, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                  std::int32_t milliseconds);

}  // namespace vt
