/*
 * Tests the registry look-alike that serves a zoneinfo directory as Windows time zone keys. The
 * fixture reads the whole catalogue through GetTimeZones, once from slim and once from fat files,
 * with a fixed current time so that the fitted rules are repeatable. The central test compares the
 * offset shown by each fitted zone with what the system's own tools read from the same file. Zones
 * that the rules cannot express, or whose file is unreadable, have tests of their own. The last
 * tests call the registry functions directly and check their error codes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/TimeZones.h"
#include "core/model/ZoneConversion.h"
#include "core/rules/ZoneInfoRegistry.h"
#include "tests/support/TestTime.h"
#include "tests/support/ZdumpOracle.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::sys_seconds;
using test::kFixtureNow;
constexpr days kYear(365);

// The pointer belongs to the list and is null if the key is missing. Many tests dereference it at
// once, so a zone missing from the catalogue crashes them rather than failing an expectation.
const TTimeZoneInfo* Find(const TTimeZoneList& zones, const std::string& key) {
    const auto it = std::find_if(zones.begin(), zones.end(),
                                 [&](const auto& zone) { return zone->KeyName == key; });
    return it == zones.end() ? nullptr : it->get();
}

// Converts the instant to local time with the rules under test and subtracts the instant, which
// gives seconds east of UTC: 01:00 local at 00:00 UTC is 3600.
std::chrono::seconds OffsetShown(const TIME_ZONE_INFORMATION& tzi, sys_seconds t) {
    const SYSTEMTIME utc = UnixMsToSystemTime(t);
    SYSTEMTIME local{};
    EXPECT_TRUE(SystemTimeToTzSpecificLocalTime(&tzi, &utc, &local));
    return std::chrono::floor<std::chrono::seconds>(SystemTimeToWallMs(local).time_since_epoch() -
                                                    t.time_since_epoch());
}

// The same zone sources, compiled slim and fat, must give the same catalogue.
class ZoneInfoCatalogue : public testing::TestWithParam<const char*> {
protected:
    // Runs anew before each test. A failed assertion here keeps the test body from running, so the
    // bodies can rely on a filled list.
    void SetUp() override {
        registry = std::make_unique<TZoneInfoRegistry>(GetParam(), kFixtureNow);
        ASSERT_TRUE(GetTimeZones(*registry, zones));
    }
    std::string Path(const std::string& zone) const { return std::string(GetParam()) + "/" + zone; }

    // Kept beyond the reading of the list, since the zdump test also asks it which zones could not
    // be fitted exactly.
    std::unique_ptr<TZoneInfoRegistry> registry;
    TTimeZoneList zones;
};

TEST_P(ZoneInfoCatalogue, ListsZoneTabPlusUtcInKeyOrder) {
    std::vector<std::string> keys;
    for (const auto& zone : zones) {
        keys.push_back(zone->KeyName);
    }
    // Names that would lead out of the zoneinfo directory are not zones.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "Test/Berlin", "Test/Broken", "Test/Dated", "Test/Dublin", "Test/Jerusalem",
                        "Test/Kolkata", "Test/Kyiv", "Test/Lord_Howe", "Test/New_York", "Test/Nuuk",
                        "Test/Rabat", "Test/Ramadan", "Test/Shift", "Test/Sydney", "UTC"}));
}

TEST_P(ZoneInfoCatalogue, DisplayNamesStartWithTheStandardOffset) {
    EXPECT_EQ(Find(zones, "Test/Berlin")->DisplayName, "(UTC+01:00) Test/Berlin");
    EXPECT_EQ(Find(zones, "Test/New_York")->DisplayName, "(UTC-05:00) Test/New_York");
    EXPECT_EQ(Find(zones, "Test/Kolkata")->DisplayName, "(UTC+05:30) Test/Kolkata");
    EXPECT_EQ(Find(zones, "Test/Lord_Howe")->DisplayName, "(UTC+10:30) Test/Lord_Howe");
    EXPECT_EQ(Find(zones, "UTC")->DisplayName, "(UTC+00:00) UTC");
}

TEST_P(ZoneInfoCatalogue, RecurringRulesBecomeRecurringDates) {
    const TIME_ZONE_INFORMATION& berlin = Find(zones, "Test/Berlin")->TZI;
    EXPECT_EQ(berlin.Bias, -60);
    EXPECT_EQ(berlin.DaylightBias, -60);
    // Each date is in the wall time before its change. 02:00 CET and 03:00 CEST are both 01:00
    // UTC, the moment at which this zone changes in spring and in autumn.
    EXPECT_EQ(berlin.DaylightDate, test::Rule(0, 3, 0, 5, 2));   // last Sunday, 02:00 CET
    EXPECT_EQ(berlin.StandardDate, test::Rule(0, 10, 0, 5, 3));  // last Sunday, 03:00 CEST

    const TIME_ZONE_INFORMATION& sydney = Find(zones, "Test/Sydney")->TZI;
    EXPECT_EQ(sydney.DaylightDate, test::Rule(0, 10, 0, 1, 2));
    EXPECT_EQ(sydney.StandardDate, test::Rule(0, 4, 0, 1, 3));

    const TIME_ZONE_INFORMATION& dublin = Find(zones, "Test/Dublin")->TZI;
    // Summer time at UTC+1 counts as standard here. In winter -60 + 60 = 0 gives UTC, so the
    // daylight bias is positive and the "daylight" period is the winter.
    EXPECT_EQ(dublin.Bias, -60);
    EXPECT_EQ(dublin.DaylightBias, 60) << "winter is the negative daylight time";

    // Month 0 marks a zone without daylight time.
    EXPECT_EQ(Find(zones, "Test/Kolkata")->TZI.StandardDate.wMonth, 0);
}

TEST_P(ZoneInfoCatalogue, OneOffChangesBecomeOneTimeDates) {
    const TIME_ZONE_INFORMATION& dated = Find(zones, "Test/Dated")->TZI;
    // The year is set, so the rule applies to 2027 alone and does not recur.
    EXPECT_EQ(dated.DaylightDate, test::At(2027, 4, 9));
    EXPECT_EQ(dated.StandardDate, test::At(2027, 10, 13));
    const TIME_ZONE_INFORMATION& shift = Find(zones, "Test/Shift")->TZI;
    EXPECT_EQ(shift.Bias, -180);
    EXPECT_EQ(shift.DaylightDate, test::At(2027, 6, 1));
}

// The heart of it: every zone shows what zdump reads from the same file, on both
// sides of every transition of the year and every week in between.
TEST_P(ZoneInfoCatalogue, AgreesWithZdumpThroughTheYear) {
    std::size_t transitions = 0;
    for (const auto& zone : zones) {
        // Ramadan changes three times in the year, more than two dates can express, and is
        // compared up to its third change in the next test. Broken has no readable file to compare
        // with.
        if (zone->KeyName == "Test/Ramadan" || zone->KeyName == "Test/Broken") {
            continue;
        }
        SCOPED_TRACE(zone->KeyName);
        const auto points =
            test::ZdumpTransitions(Path(zone->KeyName), kFixtureNow, kFixtureNow + kYear);
        std::vector<sys_seconds> instants;
        // Weekly samples catch a wrong offset between transitions, which checks at the transitions
        // alone could miss.
        for (sys_seconds t = kFixtureNow; t < kFixtureNow + kYear; t += days(7)) {
            instants.push_back(t);
        }
        for (const auto& point : points) {
            // A transition exactly at the start is left out, because the second before it lies
            // outside the fitted period.
            if (point.at > kFixtureNow && point.at <= kFixtureNow + kYear) {
                // The last second before the change and the change itself: a rule that is off by a
                // single second or more fails on one of the two.
                instants.push_back(point.at - 1s);
                instants.push_back(point.at);
                ++transitions;
            }
        }
        for (sys_seconds t : instants) {
            ASSERT_EQ(OffsetShown(zone->TZI, t), test::LibcOffsetAt(Path(zone->KeyName), t))
                << "at " << t;
        }
    }
    // If zdump printed nothing, the loops above would pass on the weekly samples alone. This lower
    // bound of 28 makes such a run fail.
    EXPECT_GE(transitions, 2u * 14) << "zdump must have shown the year's transitions";
    // The zones skipped above must be exactly the ones that the registry itself reports as
    // inexact, so no other zone may be a mere approximation.
    EXPECT_EQ(registry->InexactZones(), (std::vector<std::string>{"Test/Broken", "Test/Ramadan"}));
}

TEST_P(ZoneInfoCatalogue, ThreeChangesInAYearAreExactUntilTheThird) {
    const TIME_ZONE_INFORMATION& ramadan = Find(zones, "Test/Ramadan")->TZI;
    const sys_seconds third = test::UnixSeconds(2027, 12, 1, 2);  // 03:00 local
    // Hourly steps up to, but not including, the third change: the two dates of the rules are
    // spent on the first two changes.
    for (sys_seconds t = kFixtureNow; t < third; t += 1h) {
        ASSERT_EQ(OffsetShown(ramadan, t), test::LibcOffsetAt(Path("Test/Ramadan"), t))
            << "at " << t;
    }
}

TEST_P(ZoneInfoCatalogue, BrokenZoneFileKeepsItsPlaceAndShowsUtc) {
    const TTimeZoneInfo* broken = Find(zones, "Test/Broken");
    ASSERT_NE(broken, nullptr);
    // The name carries no offset, as none is known, and says why. The rules are all zero, which
    // the conversion treats as UTC.
    EXPECT_EQ(broken->DisplayName, "Test/Broken (unreadable zone file)");
    EXPECT_EQ(broken->TZI, TIME_ZONE_INFORMATION{});
}

INSTANTIATE_TEST_SUITE_P(SlimAndFat, ZoneInfoCatalogue,
                         testing::Values(VT_ZONEINFO_SLIM, VT_ZONEINFO_FAT),
                         [](const auto& info) { return info.index == 0 ? "slim" : "fat"; });

TEST(ZoneInfoRegistry, MissingDatabaseFails) {
    // The constructor does not report the missing directory; the failure shows when the zones are
    // read.
    TZoneInfoRegistry registry("/nonexistent/zoneinfo", kFixtureNow);
    TTimeZoneList zones;
    EXPECT_FALSE(GetTimeZones(registry, zones));
    EXPECT_TRUE(zones.empty());
}

TEST(ZoneInfoRegistry, AnswersLikeTheRegistry) {
    TZoneInfoRegistry registry(VT_ZONEINFO_SLIM, kFixtureNow);
    HKEY database = 0;
    ASSERT_EQ(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                                     "SOFTWARE\\Microsoft\\Windows NT\\"
                                     "CurrentVersion\\Time Zones",
                                     0, KEY_READ, &database),
              ERROR_SUCCESS);
    // The first key, "Test/Berlin", has 11 characters and does not fit in 5. That must be told
    // apart from the end of the list, which index 99 reaches with 15 keys, or a caller would stop
    // at the first long name.
    char name[5];
    DWORD chars = sizeof name;
    EXPECT_EQ(registry.RegEnumKeyExA(database, 0, name, &chars), ERROR_MORE_DATA);
    EXPECT_EQ(registry.RegEnumKeyExA(database, 99, name, &chars), ERROR_NO_MORE_ITEMS);
    HKEY zone = 0;
    // A name that leads out of the directory is answered like an unknown key and yields no handle.
    EXPECT_EQ(registry.RegOpenKeyExA(database, "../../etc/passwd", 0, KEY_READ, &zone),
              ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(registry.RegOpenKeyExA(database, "UTC", 0, KEY_READ, &zone), ERROR_SUCCESS);
    // "(UTC+00:00) UTC" takes 16 bytes with its terminator, twice what fits here.
    BYTE small[8];
    DWORD size = sizeof small;
    EXPECT_EQ(registry.RegQueryValueExA(zone, "Display", small, &size), ERROR_MORE_DATA);
    // An unknown value is reported as not found, not as too long, even though the buffer is small.
    EXPECT_EQ(registry.RegQueryValueExA(zone, "Std", small, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry.RegCloseKey(zone), ERROR_SUCCESS);
    // A closed handle is no longer valid, so a second close is reported instead of passing
    // silently. The database key has its own handle and still closes normally.
    EXPECT_EQ(registry.RegCloseKey(zone), ERROR_INVALID_HANDLE);
    EXPECT_EQ(registry.RegCloseKey(database), ERROR_SUCCESS);
}

}  // namespace
}  // namespace vt
