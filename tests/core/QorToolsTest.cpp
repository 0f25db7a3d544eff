/*
 * Checks that the platform id decides the Windows family and with it the registry key GetTimeZones
 * opens; the tests set the id through InjectPlatformId and read the key from the fake registry's
 * openedPath.
 */
#include <gtest/gtest.h>

#include "core/model/QorTools.h"
#include "core/model/TimeZones.h"
#include "tests/support/FakeRegistry.h"
#include "tests/support/ScopedOverride.h"

namespace vt {
namespace {

TEST(PlatformIdTest, ThisSystemReportsTheNtFamily) {
    EXPECT_TRUE(IsWinNT());
    EXPECT_FALSE(IsWin9x());
}

TEST(PlatformIdTest, FamilyTestsAndCatalogueKeyFollowThePlatformId) {
    struct Case {
        DWORD id;
        bool nt, win9x;
        const char* key;
    };
    // Ids 0 and 3 belong to neither family, yet a key must still be chosen: whatever is not NT
    // gets the 9x key.
    for (const Case& c : {Case{0, false, false, k9xZonesKey}, Case{1, false, true, k9xZonesKey},
                          Case{2, true, false, kNtZonesKey}, Case{3, false, false, k9xZonesKey}}) {
        SCOPED_TRACE(c.id);
        test::ScopedOverride platform{&InjectPlatformId, c.id};
        EXPECT_EQ(IsWinNT(), c.nt);
        EXPECT_EQ(IsWin9x(), c.win9x);
        test::FakeRegistry registry;
        TTimeZoneList zones;
        EXPECT_TRUE(GetTimeZones(registry, zones));
        EXPECT_EQ(registry.openedPath, c.key);
    }
}

TEST(PlatformIdTest, VersionQueryWantsTheBasicRecordSize) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = 156;  // the extended record is not what is asked for
    EXPECT_FALSE(GetVersionExA(&info));
    // The caller must fill in the size before the call, as it tells which record is passed.
    info.dwOSVersionInfoSize = sizeof info;
    EXPECT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
}

}  // namespace
}  // namespace vt
