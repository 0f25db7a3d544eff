#include "core/model/DateTimeValue.h"

#include <cmath>

#include "core/model/CivilTime.h"

namespace vt {

namespace {
const std::int64_t kDay0 = DaysFromCivil(1899, 12, 30);
// Extended precision keeps a shift of whole minutes exact to the millisecond after
// the round trip through a double.
constexpr long double kDayPerMs = 1.0L / 86400000.0L;
}  // namespace

TDateTime SystemTimeToDateTime(const SYSTEMTIME& t) {
    const std::int64_t days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) - kDay0;
    const std::int64_t ms =
        t.wHour * 3600000LL + t.wMinute * 60000LL + t.wSecond * 1000LL + t.wMilliseconds;
    return static_cast<double>(days) + static_cast<double>(ms) * (1.0 / 86400000.0);
}

SYSTEMTIME DateTimeToSystemTime(TDateTime value) {
    const std::int64_t n = std::llround(static_cast<long double>(value) * 86400000.0L);
    return UnixMsToSystemTime(n + kDay0 * kMsPerDay);
}

TDateTime AddTime(TDateTime value, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                  std::int32_t milliseconds) {
    const std::int32_t wholeDays = hours / 24;  // truncated toward zero
    const auto ms = static_cast<std::int32_t>((hours % 24) * 3600000LL + minutes * 60000LL +
                                              seconds * 1000LL + milliseconds);
    const long double sum = (static_cast<long double>(wholeDays) + value) + ms * kDayPerMs;
    return static_cast<double>(sum);
}

}  // namespace vt
