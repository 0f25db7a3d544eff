// The clock's conversion against the system's SystemTimeToTzSpecificLocalTime, on every
// zone of the registry with the rules of each year: the same rules in, the same local
// time out. Left out, as the system under Wine reads them otherwise than Windows: the
// minute around each transition (it drops a transition time's seconds, as in "23:59:59"
// rules), the first and last day of a year (which year's rules a moment at the turn of
// the year falls under), and rules that only end the last year's daylight time.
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

// A year that only ends the daylight time begun the year before (Tonga 2017, Fiji 2021):
// both dates in January, daylight time from the first day of the year to the end. The
// system under Wine keeps daylight time after the end as well.
bool EndsLastYearsDaylightTimeOnly(const TIME_ZONE_INFORMATION& tzi) {
    return tzi.DaylightDate.wMonth == 1 && tzi.StandardDate.wMonth == 1;
}

TEST(ConversionCrossCheck, EveryRegistryZoneEveryYearAgreesWithTheSystem) {
    TTimeZoneList zones;
    const std::unique_ptr<TRegistry> registry = SystemZoneRegistry();
    ASSERT_TRUE(GetTimeZones(*registry, zones));
    std::size_t compared = 0;
    for (const auto& zone : zones) {
        for (int year = 2015; year <= 2035; ++year) {
            TIME_ZONE_INFORMATION rules = zone->TZI;
            if (const auto value = DynamicRulesForYear(*registry, zone->KeyName, year)) {
                UnpackTziValue(value->data(), rules);
            }
            const ::TIME_ZONE_INFORMATION system = test::RulesAs<::TIME_ZONE_INFORMATION>(rules);
            const std::vector<sys_seconds> transitions = RuleTransitions(rules, year - 1, year + 1);
            if (EndsLastYearsDaylightTimeOnly(rules)) {
                continue;
            }
            const sys_seconds from = test::UnixSeconds(year, 1, 2);
            const sys_seconds to = test::UnixSeconds(year, 12, 31);
            // Every 5 hours 7 minutes: each hour of the day and each day of the week.
            for (sys_seconds t = from; t < to; t += 5h + 7min) {
                if (std::any_of(transitions.begin(), transitions.end(),
                                [t](sys_seconds at) { return t > at - 1min && t < at + 1min; })) {
                    continue;
                }
                const SYSTEMTIME utc = UnixMsToSystemTime(t);
                SYSTEMTIME ours{};
                ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&rules, &utc, &ours));
                const ::SYSTEMTIME systemUtc = test::TimeAs<::SYSTEMTIME>(utc);
                ::SYSTEMTIME theirs{};
                ASSERT_TRUE(::SystemTimeToTzSpecificLocalTime(&system, &systemUtc, &theirs));
                EXPECT_EQ(ours, test::TimeAs<SYSTEMTIME>(theirs))
                    << zone->KeyName << " in " << year << " at " << t;
                ++compared;
            }
        }
    }
    std::printf("%zu zones, %zu moments compared\n", zones.size(), compared);
    EXPECT_GE(zones.size(), 100u);
    EXPECT_GT(compared, 100000u);
}

}  // namespace
}  // namespace vt
