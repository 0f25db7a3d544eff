#include "core/model/CivilTime.h"

namespace vt {

// Howard Hinnant's days_from_civil / civil_from_days ("chrono-Compatible Low-Level
// Date Algorithms"), valid over the whole proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

int WeekdayFromDays(std::int64_t days) {
    return static_cast<int>(FloorMod(days + 4, 7));
}

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsRealDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::int64_t NthWeekdayOfMonth(int year, int month, int weekday, int week) {
    const std::int64_t first = DaysFromCivil(year, month, 1);
    int day = 1 + (weekday - WeekdayFromDays(first) + 7) % 7 + 7 * (week - 1);
    while (day > DaysInMonth(year, month)) {
        day -= 7;
    }
    return first + day - 1;
}

std::chrono::milliseconds TimeOfDay(const SYSTEMTIME& t) {
    return std::chrono::hours(t.wHour) + std::chrono::minutes(t.wMinute) +
           std::chrono::seconds(t.wSecond) + std::chrono::milliseconds(t.wMilliseconds);
}

bool IsValidSystemTime(const SYSTEMTIME& t) {
    return IsRealDate(t.wYear, t.wMonth, t.wDay) && t.wHour < 24 && t.wMinute < 60 &&
           t.wSecond < 60 && t.wMilliseconds < 1000;
}

namespace {

std::chrono::milliseconds SinceEpoch(const SYSTEMTIME& t) {
    return std::chrono::days(DaysFromCivil(t.wYear, t.wMonth, t.wDay)) + TimeOfDay(t);
}

SYSTEMTIME FromEpoch(std::chrono::milliseconds sinceEpoch) {
    const auto days = std::chrono::floor<std::chrono::days>(sinceEpoch);
    const std::chrono::hh_mm_ss clock(sinceEpoch - days);
    const CivilDate date = CivilFromDays(days.count());
    return SYSTEMTIME{
        static_cast<WORD>(date.year),
        static_cast<WORD>(date.month),
        static_cast<WORD>(WeekdayFromDays(days.count())),
        static_cast<WORD>(date.day),
        static_cast<WORD>(clock.hours().count()),
        static_cast<WORD>(clock.minutes().count()),
        static_cast<WORD>(clock.seconds().count()),
        static_cast<WORD>(clock.subseconds().count()),
    };
}

}  // namespace

sys_milliseconds SystemTimeToUnixMs(const SYSTEMTIME& utc) {
    return sys_milliseconds(SinceEpoch(utc));
}

local_milliseconds SystemTimeToWallMs(const SYSTEMTIME& wall) {
    return local_milliseconds(SinceEpoch(wall));
}

SYSTEMTIME UnixMsToSystemTime(sys_milliseconds utc) {
    return FromEpoch(utc.time_since_epoch());
}

SYSTEMTIME WallMsToSystemTime(local_milliseconds wall) {
    return FromEpoch(wall.time_since_epoch());
}

}  // namespace vt
