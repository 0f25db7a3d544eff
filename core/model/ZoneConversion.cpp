#include "core/model/ZoneConversion.h"

#include <array>
#include <utility>

#include "core/model/CivilTime.h"

namespace vt {

namespace {

using std::chrono::days;
using std::chrono::minutes;

local_milliseconds WallTimeOn(std::int64_t day, const SYSTEMTIME& date) {
    return local_milliseconds(days(day) + TimeOfDay(date));
}

std::optional<local_milliseconds> RecurringWallTime(const SYSTEMTIME& date, int year) {
    if (date.wMonth < 1 || date.wMonth > 12 || date.wDay < 1 || date.wDay > 5 ||
        date.wDayOfWeek > 6) {
        return std::nullopt;
    }
    return WallTimeOn(NthWeekdayOfMonth(year, date.wMonth, date.wDayOfWeek, date.wDay), date);
}

struct Transition {
    sys_milliseconds at;
    bool toDaylight;
};

}  // namespace

std::optional<local_milliseconds> TransitionWallTime(const SYSTEMTIME& date, int year) {
    if (date.wYear == 0) {
        return RecurringWallTime(date, year);
    }
    if (date.wYear != year || !IsRealDate(date.wYear, date.wMonth, date.wDay)) {
        return std::nullopt;
    }
    return WallTimeOn(DaysFromCivil(date.wYear, date.wMonth, date.wDay), date);
}

std::vector<std::chrono::sys_seconds> RuleTransitions(const TIME_ZONE_INFORMATION& zone,
                                                      int fromYear, int toYear) {
    // Each date is read in the time it ends: daylight time starts by standard time.
    const std::pair<const SYSTEMTIME*, minutes> dates[] = {
        {&zone.DaylightDate, minutes(zone.Bias) + minutes(zone.StandardBias)},
        {&zone.StandardDate, minutes(zone.Bias) + minutes(zone.DaylightBias)}};
    std::vector<std::chrono::sys_seconds> found;
    for (int year = fromYear; year <= toYear; ++year) {
        for (const auto& [date, readingBias] : dates) {
            if (const auto wall = TransitionWallTime(*date, year)) {
                found.push_back(
                    std::chrono::floor<std::chrono::seconds>(UtcTime(*wall, -readingBias)));
            }
        }
    }
    return found;
}

minutes BiasInForceAt(const TIME_ZONE_INFORMATION& zone, sys_milliseconds utc) {
    if (zone.StandardDate.wMonth == 0) {
        return minutes(zone.Bias);
    }
    // Wide arithmetic (minutes' 64 bits): the rules may come from a damaged value, and
    // must not overflow.
    const minutes standardBias = minutes(zone.Bias) + minutes(zone.StandardBias);
    const minutes daylightBias = minutes(zone.Bias) + minutes(zone.DaylightBias);
    const int year = YearOf(WallTime(utc, -standardBias));

    // The transitions of the neighbouring years are enough to know the last one before
    // any instant of `year`; a one-time date counts in its own year only.
    std::array<Transition, 6> transitions{};
    std::size_t count = 0;
    bool anyDaylightStart = false;
    auto collect = [&](const SYSTEMTIME& date, bool toDaylight, minutes readingBias) {
        const int from = date.wYear == 0 ? year - 1 : date.wYear;
        const int to = date.wYear == 0 ? year + 1 : date.wYear;
        for (int y = from; y <= to; ++y) {
            if (auto wall = TransitionWallTime(date, y)) {
                transitions[count++] = {UtcTime(*wall, -readingBias), toDaylight};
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
        for (std::size_t j = i; j > 0 && transitions[j].at < transitions[j - 1].at; --j) {
            std::swap(transitions[j], transitions[j - 1]);
        }
    }
    bool daylight = !transitions[0].toDaylight;  // before the first: the opposite state
    for (std::size_t i = 0; i < count && transitions[i].at <= utc; ++i) {
        daylight = transitions[i].toDaylight;
    }
    return daylight ? daylightBias : standardBias;
}

bool SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* zone, const SYSTEMTIME* utc,
                                     SYSTEMTIME* local) {
    if (zone == nullptr || utc == nullptr || local == nullptr || !IsValidSystemTime(*utc)) {
        return false;
    }
    const sys_milliseconds at = SystemTimeToUnixMs(*utc);
    *local = WallMsToSystemTime(WallTime(at, -BiasInForceAt(*zone, at)));
    return true;
}

}  // namespace vt
