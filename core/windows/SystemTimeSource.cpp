// The real clock from the system, which keeps it as a SYSTEMTIME already.
#include "core/model/SystemClock.h"
#include "core/windows/Win32.h"

namespace vt {

namespace {

// Within vt the plain name is the core's struct and ::SYSTEMTIME the system's, so the fields are
// copied one by one, in the order the core's struct takes them.
SYSTEMTIME FromSystem(const ::SYSTEMTIME& t) {
    return SYSTEMTIME{t.wYear, t.wMonth,  t.wDayOfWeek, t.wDay,
                      t.wHour, t.wMinute, t.wSecond,    t.wMilliseconds};
}

}  // namespace

SYSTEMTIME TSystemTimeSource::GetLocalTime() {
    ::SYSTEMTIME now;
    ::GetLocalTime(&now);
    return FromSystem(now);
}

SYSTEMTIME TSystemTimeSource::LocalTimeAt(const SYSTEMTIME& utc) {
    const ::SYSTEMTIME moment{utc.wYear, utc.wMonth,  utc.wDayOfWeek, utc.wDay,
                              utc.wHour, utc.wMinute, utc.wSecond,    utc.wMilliseconds};
    ::SYSTEMTIME local;
    // The null zone stands for the machine's current one. A moment the system cannot convert comes
    // back unchanged, still in UTC.
    if (!::SystemTimeToTzSpecificLocalTime(nullptr, &moment, &local)) {
        return utc;
    }
    return FromSystem(local);
}

SYSTEMTIME TSystemTimeSource::GetSystemTime() {
    ::SYSTEMTIME now;
    ::GetSystemTime(&now);
    return FromSystem(now);
}

}  // namespace vt
