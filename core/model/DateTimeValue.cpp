/*
 * Converts calendar times to and from a count of days in a double, so that a shift is plain
 * addition. A shift goes through SystemTimeToDateTime, AddTime and DateTimeToSystemTime in that
 * order, and the final rounding to whole milliseconds absorbs what the fractions lose.
 */
#include "core/model/DateTimeValue.h"

#include <cmath>

#include "core/model/CivilTime.h"

namespace vt {

namespace {
const std::chrono::days kDay0(DaysFromCivil(1899, 12, 30));
constexpr std::int64_t kMsPerDay = std::chrono::milliseconds(std::chrono::days(1)).count();
// Extended precision keeps a shift of whole minutes exact to the millisecond after
// the round trip through a double.
constexpr long double kDayPerMs = 1.0L / kMsPerDay;
}  // namespace

TDateTime SystemTimeToDateTime(const SYSTEMTIME& t) {
    const std::int64_t days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) - kDay0.count();
    const std::int64_t ms = TimeOfDay(t).count();
    // The scale runs straight through zero: 1899-12-29 18:00 is -1 + 0.75 = -0.25.
    return static_cast<double>(days) + static_cast<double>(ms) * (1.0 / kMsPerDay);
}

SYSTEMTIME DateTimeToSystemTime(TDateTime value) {
    const std::int64_t ms = std::llround(static_cast<long double>(value) * kMsPerDay);
    return WallMsToSystemTime(local_milliseconds(kDay0 + std::chrono::milliseconds(ms)));
}

TDateTime AddTime(TDateTime value, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                  std::int32_t milliseconds) {
    // For hours = -25 this is -1 and the remainder below is -1 hour, so both parts keep the same
    // sign.
    const std::int32_t wholeDays = hours / 24;  // truncated toward zero
    const auto ms = static_cast<std::int32_t>(
        (std::chrono::hours(hours % 24) + std::chrono::minutes(minutes) +
         std::chrono::seconds(seconds) + std::chrono::milliseconds(milliseconds))
            .count());
    const long double sum = (static_cast<long double>(wholeDays) + value) + ms * kDayPerMs;
    return static_cast<double>(sum);
}

}  // namespace vt
