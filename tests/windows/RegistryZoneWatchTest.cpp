// A change below the registry's zone database is told, once, and the watch goes on.
#include <gtest/gtest.h>

#include <string>

#include "core/model/TimeZones.h"
#include "core/rules/RegistryZoneWatch.h"
#include "core/windows/Win32.h"

namespace {

const std::string kUtcKey = std::string(vt::kNtZonesKey) + "\\UTC";

// A value written into one zone's key, as an update of the zone data would, and its
// removal: one change each.
void WriteTestValue() {
    const ::DWORD data = 1;
    ASSERT_EQ(::RegSetKeyValueA(HKEY_LOCAL_MACHINE, kUtcKey.c_str(), "VtClockTest", REG_DWORD,
                                &data, sizeof data),
              0);
}

void RemoveTestValue() {
    ASSERT_EQ(::RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kUtcKey.c_str(), "VtClockTest"), 0);
}

// Whether the watch tells a change within five seconds.
bool ToldWithin(vt::TRegistryZoneWatch& watch) {
    for (int waited = 0; waited < 5000; waited += 10) {
        if (watch.Changed()) {
            return true;
        }
        ::Sleep(10);
    }
    return false;
}

TEST(RegistryZoneWatch, TellsEachChangeOnce) {
    vt::TRegistryZoneWatch watch;
    ASSERT_TRUE(watch.Watching());
    EXPECT_FALSE(watch.Changed());

    WriteTestValue();
    ASSERT_TRUE(ToldWithin(watch));
    EXPECT_FALSE(watch.Changed()) << "told once";

    RemoveTestValue();
    EXPECT_TRUE(ToldWithin(watch)) << "and the next change too";
}

}  // namespace
