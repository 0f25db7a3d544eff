// The real clock through the C library.
#include <time.h>

#include "core/model/CivilTime.h"
#include "core/model/SystemClock.h"

namespace vt {

namespace {

SYSTEMTIME FromTm(const tm& t, long nanoseconds) {
    return SYSTEMTIME{
        static_cast<WORD>(t.tm_year + 1900),
        static_cast<WORD>(t.tm_mon + 1),
        static_cast<WORD>(t.tm_wday),
        static_cast<WORD>(t.tm_mday),
        static_cast<WORD>(t.tm_hour),
        static_cast<WORD>(t.tm_min),
        // A leap second (tm_sec 60) shows as the last second of its minute.
        static_cast<WORD>(t.tm_sec > 59 ? 59 : t.tm_sec),
        static_cast<WORD>(nanoseconds / 1000000),
    };
}

timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

}  // namespace

SYSTEMTIME TSystemTimeSource::GetLocalTime() {
    const timespec now = Now();
    // localtime_r need not look at the zone again; tzset does, and glibc rereads
    // /etc/localtime only when the file has changed.
    tzset();
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return FromTm(local, now.tv_nsec);
}

SYSTEMTIME TSystemTimeSource::LocalTimeAt(const SYSTEMTIME& utc) {
    if (!IsValidSystemTime(utc)) {
        return utc;
    }
    const sys_milliseconds moment = SystemTimeToUnixMs(utc);
    const auto seconds = std::chrono::floor<std::chrono::seconds>(moment);
    const time_t whole = static_cast<time_t>(seconds.time_since_epoch().count());
    tzset();
    tm local{};
    localtime_r(&whole, &local);
    return FromTm(local, static_cast<long>((moment - seconds).count()) * 1000000);
}

SYSTEMTIME TSystemTimeSource::GetSystemTime() {
    const timespec now = Now();
    tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    return FromTm(utc, now.tv_nsec);
}

}  // namespace vt
