/*
 * Holds one UTC reading and works out local times by passing through Unix milliseconds, so a shift
 * carries over midnight and the ends of months and years. Setting a local time applies the same
 * offset backwards, and advancing moves the stored reading itself.
 */
#include "tests/support/FakeClock.h"

#include "core/model/CivilTime.h"

namespace vt::test {

namespace {

SYSTEMTIME Shifted(const SYSTEMTIME& time, std::chrono::milliseconds by) {
    if (!IsValidSystemTime(time)) {
        return time;  // a malformed reading reads the same either way
    }
    return UnixMsToSystemTime(SystemTimeToUnixMs(time) + by);
}

}  // namespace

SYSTEMTIME FakeClock::GetLocalTime() {
    return Shifted(FUtc, FOffset);
}

SYSTEMTIME FakeClock::LocalTimeAt(const SYSTEMTIME& utc) {
    return Shifted(utc, FOffset);
}

// Uses the offset in force now: at 120 minutes, 14:05 local is stored as 12:05 UTC. A later
// SetOffset moves the local time and leaves UTC alone.
void FakeClock::SetLocal(const SYSTEMTIME& local) {
    FUtc = Shifted(local, -FOffset);
}

void FakeClock::Advance(std::chrono::milliseconds by) {
    FUtc = Shifted(FUtc, by);
}

}  // namespace vt::test
