// Proleptic Gregorian calendar arithmetic, and the bridge between SYSTEMTIME and
// milliseconds since the Unix epoch. Units of time are std::chrono's. Dates stay plain
// integers on purpose: std::chrono::year ends at 32767, while SYSTEMTIME years reach
// 65535 and zone files name moments far beyond; the day counting below is Hinnant's
// algorithm, which the standard library's calendar uses too, over the whole range.
#pragma once

#include <chrono>
#include <cstdint>

#include "core/model/WinTypes.h"

namespace vt {

inline constexpr std::int64_t kMsPerSecond =
    std::chrono::milliseconds(std::chrono::seconds(1)).count();
inline constexpr std::int64_t kMsPerMinute =
    std::chrono::milliseconds(std::chrono::minutes(1)).count();
inline constexpr std::int64_t kMsPerDay = std::chrono::milliseconds(std::chrono::days(1)).count();
inline constexpr std::int64_t kSecondsPerDay = std::chrono::seconds(std::chrono::days(1)).count();
// The longest year: the span zone rules are fitted to and checked over.
inline constexpr std::chrono::seconds kLongestYear = std::chrono::days(366);

struct CivilDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

// Days since 1970-01-01 (negative before it).
std::int64_t DaysFromCivil(int year, int month, int day);
CivilDate CivilFromDays(std::int64_t days);
// 0 = Sunday.
int WeekdayFromDays(std::int64_t days);
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);
// Whether the month (1..12) and day exist in that year.
bool IsRealDate(int year, int month, int day);
// The day (since 1970-01-01) of the `week`-th `weekday` (0 = Sunday) of the month;
// week 5 is the month's last such day, as zone rules mean it.
std::int64_t NthWeekdayOfMonth(int year, int month, int weekday, int week);
// The hours, minutes, seconds and milliseconds of `time` as one span.
std::chrono::milliseconds TimeOfDay(const SYSTEMTIME& time);

// Floor division and the matching non-negative remainder.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// True when the members name a real date and time of day (wDayOfWeek is not checked).
bool IsValidSystemTime(const SYSTEMTIME& time);
std::int64_t SystemTimeToUnixMs(const SYSTEMTIME& time);
// Years outside 1..65535 cannot be represented; callers stay well inside that.
SYSTEMTIME UnixMsToSystemTime(std::int64_t unixMs);

}  // namespace vt
