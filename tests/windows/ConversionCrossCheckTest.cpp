// The clock's conversion against the system's SystemTimeToTzSpecificLocalTime, on every
// zone of the registry with the rules of each year: the same rules in, the same local
// time out. Left out: the minute around each transition, as the system under Wine drops
// a transition time's seconds (as in "23:59:59" rules). Where Wine answers otherwise
// than the zone's history, the clock is held to tzdata's answer instead (kTzdata).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/model/CivilTime.h"
#include "core/model/Registry.h"
#include "core/model/TimeZones.h"
#include "core/model/TziValue.h"
#include "core/model/ZoneConversion.h"
#include "core/rules/RegistryRuleBook.h"
#include "tests/support/TestTime.h"
#include "tests/windows/SystemTypes.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_seconds;

// The moments where the system under Wine differs from the zone's history, with the
// offset tzdata gives there (zdump of the tz zone the registry key stands for).
struct TzdataAnswer {
    const char* zone;
    sys_seconds from, until;
    std::chrono::minutes offset;
};
const TzdataAnswer kTzdata[] = {
    // Rules that only end the daylight time begun the year before: Wine keeps daylight
    // time on after the end, tzdata has standard time for the rest of the year.
    {"Tonga Standard Time", test::UnixSeconds(2017, 1, 14, 13), test::UnixSeconds(2018, 1, 1),
     13h},  // Pacific/Tongatapu: +14 until 2017-01-15 03:00, then +13
    {"Fiji Standard Time", test::UnixSeconds(2021, 1, 16, 14), test::UnixSeconds(2022, 1, 1),
     12h},  // Pacific/Fiji: +13 until 2021-01-17 03:00, then +12
    // The turn of a year whose entry changed the zone's standard time.
    {"Eastern Standard Time (Mexico)", test::UnixSeconds(2015, 1, 1, 5, 7),
     test::UnixSeconds(2015, 1, 1, 5, 8), -6h},  // America/Cancun: CST until February 2015
    {"Sao Tome Standard Time", test::UnixSeconds(2017, 12, 31, 23, 44),
     test::UnixSeconds(2017, 12, 31, 23, 45), 0h},  // Africa/Sao_Tome: GMT until 2018-01-01
};

const TzdataAnswer* PinnedToTzdata(const std::string& zone, sys_seconds at) {
    for (const TzdataAnswer& answer : kTzdata) {
        if (zone == answer.zone && at >= answer.from && at < answer.until) {
            return &answer;
        }
    }
    return nullptr;
}

TEST(ConversionCrossCheck, EveryRegistryZoneEveryYearAgreesWithTheSystem) {
    TTimeZoneList zones;
    const std::unique_ptr<TRegistry> registry = SystemZoneRegistry();
    ASSERT_TRUE(GetTimeZones(*registry, zones));
    std::size_t compared = 0;
    std::size_t pinned = 0;
    for (const auto& zone : zones) {
        for (int year = 2015; year <= 2035; ++year) {
            TIME_ZONE_INFORMATION rules = zone->TZI;
            if (const auto value = DynamicRulesForYear(*registry, zone->KeyName, year)) {
                UnpackTziValue(value->data(), rules);
            }
            const ::TIME_ZONE_INFORMATION system = test::RulesAs<::TIME_ZONE_INFORMATION>(rules);
            const std::vector<sys_seconds> transitions = RuleTransitions(rules, year - 1, year + 1);
            const sys_seconds from = test::UnixSeconds(year, 1, 1);
            const sys_seconds to = test::UnixSeconds(year + 1, 1, 1);
            // Every 5 hours 7 minutes: each hour of the day and each day of the week.
            for (sys_seconds t = from; t < to; t += 5h + 7min) {
                if (std::any_of(transitions.begin(), transitions.end(),
                                [t](sys_seconds at) { return t > at - 1min && t < at + 1min; })) {
                    continue;
                }
                const SYSTEMTIME utc = UnixMsToSystemTime(t);
                SYSTEMTIME ours{};
                ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&rules, &utc, &ours));
                if (const TzdataAnswer* answer = PinnedToTzdata(zone->KeyName, t)) {
                    EXPECT_EQ(ours, UnixMsToSystemTime(t + answer->offset))
                        << zone->KeyName << " at " << t << ", as tzdata has it";
                    ++pinned;
                    continue;
                }
                const ::SYSTEMTIME systemUtc = test::TimeAs<::SYSTEMTIME>(utc);
                ::SYSTEMTIME theirs{};
                ASSERT_TRUE(::SystemTimeToTzSpecificLocalTime(&system, &systemUtc, &theirs));
                EXPECT_EQ(ours, test::TimeAs<SYSTEMTIME>(theirs))
                    << zone->KeyName << " in " << year << " at " << t;
                ++compared;
            }
        }
    }
    std::printf("%zu zones, %zu moments compared, %zu held to tzdata\n", zones.size(), compared,
                pinned);
    EXPECT_GE(zones.size(), 100u);
    EXPECT_GT(compared, 100000u);
}

}  // namespace
}  // namespace vt
