// A change below the registry's zone database is told, once, and the watch goes on.
#include <gtest/gtest.h>

#include <string>

#include "core/model/TimeZones.h"
#include "core/windows/RegistryZoneWatch.h"
#include "core/windows/Win32.h"

namespace {

// Writes, then removes, a value in one zone's key, as an update of the zone data would.
void TouchZoneKey(const char* value) {
    const std::string key = std::string(vt::kNtZonesKey) + "\\UTC";
    const ::DWORD data = 1;
    ASSERT_EQ(
        ::RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), value, REG_DWORD, &data, sizeof data),
        0);
    ::RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), value);
}

bool SignalledWithin(void* event, ::DWORD ms) {
    return ::WaitForSingleObject(event, ms) == WAIT_OBJECT_0;
}

TEST(RegistryZoneWatch, TellsEachChangeOnce) {
    vt::TRegistryZoneWatch watch;
    ASSERT_TRUE(watch.Watching());
    EXPECT_FALSE(watch.Changed());

    TouchZoneKey("VtClockTest");
    ASSERT_TRUE(SignalledWithin(watch.Event(), 5000));
    ::SetEvent(watch.Event());  // the wait took the signal; Changed reads it again
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Changed()) << "told once";

    TouchZoneKey("VtClockTest");
    EXPECT_TRUE(SignalledWithin(watch.Event(), 5000)) << "and the next change too";
}

}  // namespace
