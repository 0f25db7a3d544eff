/*
 * Checks the conversion of UTC to a zone's local time under Windows-style rules, where a bias is
 * UTC minus local time in minutes. A parameterized table runs instants close to each transition
 * through three sample zones and an all-zero one. Single tests then cover the choice of week
 * within a month, rules that switch daylight time off, extreme biases and refused input. The
 * sample zones are functions, so a test can take a fresh copy and spoil one member.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/model/ZoneConversion.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using test::At;
using test::Rule;

// UTC-5 with daylight time from the first Sunday of April 02:00 to the last Sunday of
// October 02:00.
TIME_ZONE_INFORMATION Eastern() {
    TIME_ZONE_INFORMATION tzi{};
    // 300 minutes behind UTC is UTC-5. The daylight bias is added to it: 300 - 60 = 240, or UTC-4
    // in summer.
    tzi.Bias = 300;
    tzi.DaylightBias = -60;
    tzi.DaylightDate = Rule(0, 4, 0, 1, 2);
    tzi.StandardDate = Rule(0, 10, 0, 5, 2);
    return tzi;
}

// UTC+10 with daylight time from the first Sunday of October to the first Sunday of April.
TIME_ZONE_INFORMATION Southern() {
    TIME_ZONE_INFORMATION tzi{};
    tzi.Bias = -600;
    tzi.DaylightBias = -60;
    tzi.DaylightDate = Rule(0, 10, 0, 1, 2);
    // Each date is given in the wall time that holds just before the change. 03:00 is therefore
    // daylight time, UTC+11, and means 16:00 UTC on the day before.
    tzi.StandardDate = Rule(0, 4, 0, 1, 3);
    return tzi;
}

// Daylight time once, from 2027-04-09 00:00 to 2027-10-13 00:00 local time.
TIME_ZONE_INFORMATION OneTime() {
    TIME_ZONE_INFORMATION tzi{};
    tzi.Bias = -180;
    tzi.DaylightBias = -60;
    // With a year set, the rule happens once and the fourth number is a day of the month: Friday,
    // April 9. With year 0 the same place holds the week within the month, where 5 means the last.
    tzi.DaylightDate = Rule(2027, 4, 5, 9, 0);
    tzi.StandardDate = Rule(2027, 10, 3, 13, 0);
    return tzi;
}

SYSTEMTIME Convert(const TIME_ZONE_INFORMATION& tzi, const SYSTEMTIME& utc) {
    SYSTEMTIME local{};
    EXPECT_TRUE(SystemTimeToTzSpecificLocalTime(&tzi, &utc, &local));
    return local;
}

struct Case {
    const char* what;
    // A plain function pointer: the zone is built when the test runs, and a lambda without
    // captures fits as well, as the last row shows.
    TIME_ZONE_INFORMATION (*zone)();
    SYSTEMTIME utc;
    SYSTEMTIME local;
};

class ConversionTable : public testing::TestWithParam<Case> {};

TEST_P(ConversionTable, ConvertsUtcToZoneTime) {
    EXPECT_EQ(Convert(GetParam().zone(), GetParam().utc), GetParam().local);
}

// For the Eastern rows, 02:00 standard time is 07:00 UTC, so the clock goes from 01:59:59 to
// 03:00. In October 02:00 daylight time is 06:00 UTC, and the clock falls back from 01:59:59 to
// 01:00. Rows one second apart fix both edges. The one-time zone starts at 21:00 UTC on April 8,
// because midnight at UTC+3 is three hours earlier in UTC.
INSTANTIATE_TEST_SUITE_P(
    Rules, ConversionTable,
    testing::Values(
        // 2026: first Sunday of April is the 5th, last Sunday of October the 25th.
        Case{"winter", Eastern, At(2026, 1, 15, 12), At(2026, 1, 15, 7)},
        Case{"second before daylight", Eastern, At(2026, 4, 5, 6, 59, 59),
             At(2026, 4, 5, 1, 59, 59)},
        Case{"daylight starts 02:00 standard", Eastern, At(2026, 4, 5, 7), At(2026, 4, 5, 3)},
        Case{"summer", Eastern, At(2026, 7, 1, 12), At(2026, 7, 1, 8)},
        Case{"second before standard", Eastern, At(2026, 10, 25, 5, 59, 59),
             At(2026, 10, 25, 1, 59, 59)},
        Case{"standard starts 02:00 daylight", Eastern, At(2026, 10, 25, 6), At(2026, 10, 25, 1)},
        Case{"date carried back over new year", Eastern, At(2027, 1, 1, 3, 30),
             At(2026, 12, 31, 22, 30)},
        Case{"southern summer spans new year", Southern, At(2026, 12, 31, 20), At(2027, 1, 1, 7)},
        Case{"southern winter", Southern, At(2026, 7, 1), At(2026, 7, 1, 10)},
        Case{"southern daylight ends", Southern, At(2026, 4, 4, 16), At(2026, 4, 5, 2)},
        Case{"one-time: before", OneTime, At(2027, 4, 8, 20, 59, 59), At(2027, 4, 8, 23, 59, 59)},
        Case{"one-time: daylight", OneTime, At(2027, 4, 8, 21), At(2027, 4, 9, 1)},
        Case{"one-time: back to standard", OneTime, At(2027, 10, 12, 20), At(2027, 10, 12, 23)},
        Case{"one-time: other years have none", OneTime, At(2028, 7, 1), At(2028, 7, 1, 3)},
        Case{"all-zero zone is UTC", [] { return TIME_ZONE_INFORMATION{}; },
             At(2026, 7, 1, 12, 34, 56, 789), At(2026, 7, 1, 12, 34, 56, 789)}),
    [](const testing::TestParamInfo<Case>& info) {
        // A failure names its row: the row's words, as a test name can hold them.
        std::string name;
        // Test names may hold only letters, digits and underscores, and must be unique, so two
        // rows must not differ in punctuation alone. The cast matters because isalnum is undefined
        // for negative char values.
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST(ZoneConversion, LastWeekMeansTheLastOccurrence) {
    // October 2027 has five Sundays; week 5 is the 31st, week 4 the 24th.
    EXPECT_EQ(TransitionWallTime(Rule(0, 10, 0, 5, 2), 2027),
              SystemTimeToWallMs(At(2027, 10, 31, 2)));
    EXPECT_EQ(TransitionWallTime(Rule(0, 10, 0, 4, 2), 2027),
              SystemTimeToWallMs(At(2027, 10, 24, 2)));
    // February 2026 has four Sundays: week 5 falls back to the fourth.
    EXPECT_EQ(TransitionWallTime(Rule(0, 2, 0, 5, 0), 2026), SystemTimeToWallMs(At(2026, 2, 22)));
}

TEST(ZoneConversion, StandardMonthZeroMeansNoDaylightTime) {
    TIME_ZONE_INFORMATION tzi = Eastern();
    // The daylight date is still valid, but month 0 in the standard date switches both off: noon
    // UTC in July gives 07:00, not 08:00.
    tzi.StandardDate.wMonth = 0;
    EXPECT_EQ(Convert(tzi, At(2026, 7, 1, 12)), At(2026, 7, 1, 7));
}

TEST(ZoneConversion, UnusableDaylightDateNeverStartsDaylightTime) {
    TIME_ZONE_INFORMATION tzi = Eastern();
    // In a recurring rule this member is the week, from 1 to 5. A 9 names no date, so July stays
    // on standard time instead of the rule being bent into some nearby week.
    tzi.DaylightDate.wDay = 9;
    EXPECT_EQ(Convert(tzi, At(2026, 7, 1, 12)), At(2026, 7, 1, 7));
}

TEST(ZoneConversion, DamagedBiasesDoNotOverflow) {
    TIME_ZONE_INFORMATION tzi = Eastern();
    // Adding these biases as 32-bit integers would overflow, which is undefined behaviour. Only
    // success is checked, as no local time is meaningful here.
    tzi.Bias = INT32_MAX;
    tzi.DaylightBias = INT32_MAX;
    tzi.StandardBias = INT32_MIN;
    const SYSTEMTIME utc = At(2026, 7, 1);
    SYSTEMTIME local{};
    EXPECT_TRUE(SystemTimeToTzSpecificLocalTime(&tzi, &utc, &local));
}

TEST(ZoneConversion, RefusesWhatIsNotATimeAndLeavesTheResultAlone) {
    const TIME_ZONE_INFORMATION tzi = Eastern();
    const SYSTEMTIME untouched = At(2000, 1, 1);
    // A day that the year does not have, a month 13 and an hour 24: each is refused before
    // anything is written to the result.
    for (SYSTEMTIME bad : {At(2026, 2, 29), At(2026, 13, 1), At(2026, 1, 1, 24)}) {
        SYSTEMTIME local = untouched;
        EXPECT_FALSE(SystemTimeToTzSpecificLocalTime(&tzi, &bad, &local));
        EXPECT_EQ(local, untouched);
    }
    SYSTEMTIME local{};
    // A null zone is refused as well; it does not stand for the system's current zone.
    EXPECT_FALSE(SystemTimeToTzSpecificLocalTime(nullptr, &untouched, &local));
}

}  // namespace
}  // namespace vt
