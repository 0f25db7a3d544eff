// The core's own copy of CLDR's table of registry keys and tz zones, which the builds
// without ICU (Windows) use to move settings files between the systems and to file the
// place table's places under the registry's rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings/OtherSystemZoneName.h"
#include "core/settings/WindowsZones.h"

namespace vt {
namespace {

TEST(WindowsZones, EachKeyStandsForItsZonesMainZoneFirst) {
    struct TCase {
        const char* key;
        const char* main;
        const char* alsoStandsFor;
    };
    for (const TCase& c :
         {TCase{"Tokyo Standard Time", "Asia/Tokyo", "Pacific/Palau"},
          TCase{"W. Europe Standard Time", "Europe/Berlin", "Europe/Vienna"},
          // CLDR's old name, then tz's present one, where places are filed
          TCase{"India Standard Time", "Asia/Calcutta", "Asia/Kolkata"},
          TCase{"Pacific Standard Time", "America/Los_Angeles", "America/Vancouver"}}) {
        SCOPED_TRACE(c.key);
        const std::vector<std::string_view> zones = TzZonesOfWindowsKey(c.key);
        ASSERT_FALSE(zones.empty());
        EXPECT_EQ(zones.front(), c.main);
        EXPECT_NE(std::find(zones.begin(), zones.end(), c.alsoStandsFor), zones.end());
        EXPECT_EQ(WindowsKeyOfTzZone(c.alsoStandsFor), c.key);
    }
    EXPECT_TRUE(TzZonesOfWindowsKey("Mars Standard Time").empty());
    EXPECT_TRUE(TzZonesOfWindowsKey("").empty());
    EXPECT_EQ(WindowsKeyOfTzZone("Europe/Nowhere"), "");
}

// Whichever table a build uses (ICU's, or the core's own), a key's main zone leads back
// to the key, and every key of the core's table is known to it.
TEST(WindowsZones, AKeyAndItsMainZoneLeadToEachOther) {
    for (const char* key :
         {"Tokyo Standard Time", "W. Europe Standard Time", "Eastern Standard Time",
          "AUS Eastern Standard Time", "Nepal Standard Time", "UTC"}) {
        SCOPED_TRACE(key);
        const std::string zone = OtherSystemZoneName(key);
        ASSERT_FALSE(zone.empty());
        EXPECT_EQ(OtherSystemZoneName(zone), key);
        EXPECT_EQ(WindowsKeyOfTzZone(zone), key);
    }
}

}  // namespace
}  // namespace vt
