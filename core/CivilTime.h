// Proleptic Gregorian calendar arithmetic on plain integers, and the bridge between
// SYSTEMTIME and milliseconds since the Unix epoch.
#pragma once

#include <cstdint>

#include "core/WinTypes.h"

namespace vt {

inline constexpr std::int64_t kMsPerSecond = 1000;
inline constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
inline constexpr std::int64_t kMsPerDay = 24 * 60 * kMsPerMinute;
inline constexpr std::int64_t kSecondsPerDay = 86400;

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
