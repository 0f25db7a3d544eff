// Small helpers to write instants and dates in tests.
#pragma once

#include <chrono>
#include <cstdio>
#include <ostream>

#include "core/model/CivilTime.h"
#include "core/model/WinTypes.h"
#include "tests/support/ChronoPrint.h"

namespace vt::test {

inline SYSTEMTIME At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     int ms = 0) {
    SYSTEMTIME t{static_cast<WORD>(year),   static_cast<WORD>(month), 0,
                 static_cast<WORD>(day),    static_cast<WORD>(hour),  static_cast<WORD>(minute),
                 static_cast<WORD>(second), static_cast<WORD>(ms)};
    t.wDayOfWeek = static_cast<WORD>(WeekdayFromDays(DaysFromCivil(year, month, day)));
    return t;
}

inline std::chrono::sys_seconds UnixSeconds(int year, int month, int day, int hour = 0,
                                            int minute = 0, int second = 0) {
    return std::chrono::floor<std::chrono::seconds>(
        SystemTimeToUnixMs(At(year, month, day, hour, minute, second)));
}

// The same fields read as a wall time, in no zone.
inline std::chrono::local_seconds WallSeconds(int year, int month, int day, int hour = 0,
                                              int minute = 0, int second = 0) {
    return std::chrono::floor<std::chrono::seconds>(
        SystemTimeToWallMs(At(year, month, day, hour, minute, second)));
}

// A transition date in the TZI layout: wYear 0 for "the n-th weekday of the month".
inline SYSTEMTIME Rule(int year, int month, int dayOfWeek, int day, int hour, int minute = 0) {
    return SYSTEMTIME{static_cast<WORD>(year),
                      static_cast<WORD>(month),
                      static_cast<WORD>(dayOfWeek),
                      static_cast<WORD>(day),
                      static_cast<WORD>(hour),
                      static_cast<WORD>(minute),
                      0,
                      0};
}

// 2026-12-15 12:00:00 UTC: the moment the fixture catalogues are built.
inline constexpr std::chrono::sys_seconds kFixtureNow{std::chrono::seconds(1797336000)};

}  // namespace vt::test

namespace vt {

// How failed expectations show the Win32-shaped records.
inline void PrintTo(const SYSTEMTIME& t, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u (weekday %u)", t.wYear,
                  t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds, t.wDayOfWeek);
    *out << text;
}

inline void PrintTo(const TIME_ZONE_INFORMATION& tzi, std::ostream* out) {
    *out << "Bias " << tzi.Bias << ", StandardBias " << tzi.StandardBias << ", DaylightBias "
         << tzi.DaylightBias << ", StandardDate ";
    PrintTo(tzi.StandardDate, out);
    *out << ", DaylightDate ";
    PrintTo(tzi.DaylightDate, out);
}

}  // namespace vt
