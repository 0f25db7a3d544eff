/*
 * Checks the conversion between SYSTEMTIME and TDateTime, a count of days with the time of day as
 * a fraction, and the arithmetic of AddTime on it. Results are turned back into SYSTEMTIME, so a
 * rounding error of one millisecond would show.
 */
#include <gtest/gtest.h>

#include "core/model/CivilTime.h"
#include "core/model/DateTimeValue.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using test::At;

TEST(DateTimeValue, DayZeroIsTheLastDayOf1899) {
    // Day 0 starts at midnight on 30 December 1899, so 1 January 1900 is day 2 and noon adds 0.5.
    EXPECT_EQ(SystemTimeToDateTime(At(1899, 12, 30)), 0.0);
    EXPECT_EQ(SystemTimeToDateTime(At(1900, 1, 1, 12)), 2.5);
    EXPECT_EQ(DateTimeToSystemTime(2.5), At(1900, 1, 1, 12));
}

TEST(DateTimeValue, AddTimeTakesEveryPartAndSign) {
    const TDateTime start = SystemTimeToDateTime(At(2026, 3, 1, 0, 0));
    struct Case {
        int hours, minutes, seconds, ms;
        SYSTEMTIME expected;
    };
    // Parts may exceed their usual range: 49 hours is two days and one hour, and 840 minutes is 14
    // hours.
    for (const Case& c :
         {Case{0, -1, 0, 0, At(2026, 2, 28, 23, 59)}, Case{49, 0, 0, 0, At(2026, 3, 3, 1, 0)},
          Case{-49, 0, 0, 0, At(2026, 2, 26, 23, 0)},
          Case{0, 0, -1, -1, At(2026, 2, 28, 23, 59, 58, 999)},
          Case{0, 840, 0, 0, At(2026, 3, 1, 14, 0)}}) {
        EXPECT_EQ(DateTimeToSystemTime(AddTime(start, c.hours, c.minutes, c.seconds, c.ms)),
                  c.expected);
    }
}

// The 95/98 conversion is exact to the millisecond: shifting by any zone bias and back
// to SYSTEMTIME loses nothing, whatever the date.
TEST(DateTimeValue, ShiftByAnyZoneBiasIsExact) {
    for (const SYSTEMTIME& utc : {At(2026, 12, 31, 23, 59, 59, 999), At(2024, 2, 29, 0, 0, 0, 1),
                                  At(2099, 6, 15, 12, 30, 45, 500), At(1970, 1, 1)}) {
        // Minutes, from 15 hours ahead of UTC to 15 hours behind, in quarter hours. The bias is
        // subtracted, and the expected value is worked out separately from Unix milliseconds.
        for (int bias = -900; bias <= 900; bias += 15) {
            const SYSTEMTIME shifted =
                DateTimeToSystemTime(AddTime(SystemTimeToDateTime(utc), 0, -bias, 0, 0));
            EXPECT_EQ(shifted,
                      UnixMsToSystemTime(SystemTimeToUnixMs(utc) - std::chrono::minutes(bias)))
                << "bias " << bias;
        }
    }
}

}  // namespace
}  // namespace vt
