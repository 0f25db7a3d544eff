#include "core/model/ZoneConversion.h"

#include <array>
#include <utility>

#include "core/model/CivilTime.h"

namespace vt {

namespace {

std::optional<std::int64_t> RecurringWallTime(const SYSTEMTIME& date, int year) {
    if (date.wMonth < 1 || date.wMonth > 12 || date.wDay < 1 || date.wDay > 5 ||
        date.wDayOfWeek > 6) {
        return std::nullopt;
    }
    return NthWeekdayOfMonth(year, date.wMonth, date.wDayOfWeek, date.wDay) * kMsPerDay +
           TimeOfDay(date).count();
}

struct Transition {
    std::int64_t utcMs;
    bool toDaylight;
};

}  // namespace

std::optional<std::int64_t> TransitionWallTime(const SYSTEMTIME& date, int year) {
    if (date.wYear == 0) {
        return RecurringWallTime(date, year);
    }
    if (date.wYear != year || !IsRealDate(date.wYear, date.wMonth, date.wDay)) {
        return std::nullopt;
    }
    return DaysFromCivil(date.wYear, date.wMonth, date.wDay) * kMsPerDay + TimeOfDay(date).count();
}

std::int64_t BiasInForceAt(const TIME_ZONE_INFORMATION& zone, std::int64_t utcMs) {
    if (zone.StandardDate.wMonth == 0) {
        return zone.Bias;
    }
    // Wide arithmetic: the rules may come from a damaged value, and must not overflow.
    const std::int64_t standardBias = std::int64_t{zone.Bias} + zone.StandardBias;
    const std::int64_t daylightBias = std::int64_t{zone.Bias} + zone.DaylightBias;
    const int year = CivilFromDays(FloorDiv(utcMs - standardBias * kMsPerMinute, kMsPerDay)).year;

    // The transitions of the neighbouring years are enough to know the last one before
    // any instant of `year`; a one-time date counts in its own year only.
    std::array<Transition, 6> transitions{};
    std::size_t count = 0;
    bool anyDaylightStart = false;
    auto collect = [&](const SYSTEMTIME& date, bool toDaylight, std::int64_t readingBias) {
        const int from = date.wYear == 0 ? year - 1 : date.wYear;
        const int to = date.wYear == 0 ? year + 1 : date.wYear;
        for (int y = from; y <= to; ++y) {
            if (auto wall = TransitionWallTime(date, y)) {
                transitions[count++] = {*wall + readingBias * kMsPerMinute, toDaylight};
                anyDaylightStart |= toDaylight;
            }
        }
    };
    collect(zone.DaylightDate, true, standardBias);
    collect(zone.StandardDate, false, daylightBias);
    if (!anyDaylightStart) {
        return standardBias;
    }

    // At most six entries: an insertion sort, stable and without allocation.
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && transitions[j].utcMs < transitions[j - 1].utcMs; --j) {
            std::swap(transitions[j], transitions[j - 1]);
        }
    }
    bool daylight = !transitions[0].toDaylight;  // before the first: the opposite state
    for (std::size_t i = 0; i < count && transitions[i].utcMs <= utcMs; ++i) {
        daylight = transitions[i].toDaylight;
    }
    return daylight ? daylightBias : standardBias;
}

bool SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* zone, const SYSTEMTIME* utc,
                                     SYSTEMTIME* local) {
    if (zone == nullptr || utc == nullptr || local == nullptr || !IsValidSystemTime(*utc)) {
        return false;
    }
    const std::int64_t utcMs = SystemTimeToUnixMs(*utc);
    *local = UnixMsToSystemTime(utcMs - BiasInForceAt(*zone, utcMs) * kMsPerMinute);
    return true;
}

}  // namespace vt
