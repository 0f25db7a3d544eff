// The registry source against the system's own reading of the same key: the zones
// EnumDynamicTimeZoneInformation lists, and the rules GetTimeZoneInformationForYear
// gives for each year.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/model/Registry.h"
#include "core/model/TimeZones.h"
#include "core/model/TziValue.h"
#include "core/rules/RegistryRuleBook.h"
#include "tests/support/TestTime.h"
#include "tests/windows/SystemTypes.h"

namespace {

// The first year of the zone's yearly rules, read by the system; 0 where it has none.
int FirstEntry(const std::string& zoneKey) {
    const std::string key = std::string(vt::kNtZonesKey) + "\\" + zoneKey + "\\Dynamic DST";
    ::DWORD first = 0;
    ::DWORD bytes = sizeof first;
    const bool found = ::RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), "FirstEntry",
                                      RRF_RT_REG_DWORD, nullptr, &first, &bytes) == 0;
    return found ? static_cast<int>(first) : 0;
}

}  // namespace

namespace vt {
namespace {

// The system's zones by key name, as it enumerates them.
std::map<std::string, ::DYNAMIC_TIME_ZONE_INFORMATION> SystemZones() {
    std::map<std::string, ::DYNAMIC_TIME_ZONE_INFORMATION> zones;
    for (::DWORD index = 0;; ++index) {
        ::DYNAMIC_TIME_ZONE_INFORMATION zone{};
        if (::EnumDynamicTimeZoneInformation(index, &zone) != 0) {
            break;
        }
        zones[win32::Utf8(zone.TimeZoneKeyName)] = zone;
    }
    return zones;
}

TTimeZoneList Catalogue() {
    TTimeZoneList zones;
    EXPECT_TRUE(GetTimeZones(*SystemZoneRegistry(), zones));
    return zones;
}

TEST(SystemRegistry, ListsEveryZoneTheSystemListsWithItsRules) {
    const TTimeZoneList zones = Catalogue();
    const auto system = SystemZones();
    ASSERT_GE(zones.size(), 100u);
    EXPECT_EQ(zones.size(), system.size());
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone->KeyName);
        const auto found = system.find(zone->KeyName);
        ASSERT_NE(found, system.end());
        EXPECT_EQ(zone->TZI, test::RulesAs<TIME_ZONE_INFORMATION>(found->second));
        EXPECT_EQ(zone->DisplayName.rfind("(UTC", 0), 0u) << zone->DisplayName;
        EXPECT_FALSE(zone->Unreadable);
    }
}

TEST(SystemRegistry, YearlyRulesAreTheSystemsForEachYear) {
    const TTimeZoneList zones = Catalogue();
    const std::unique_ptr<TRegistry> registry = SystemZoneRegistry();
    const auto system = SystemZones();
    std::size_t yearly = 0;
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone->KeyName);
        ::DYNAMIC_TIME_ZONE_INFORMATION key = system.at(zone->KeyName);
        bool hasYears = false;
        // Before the first entry Windows takes the first entry's rules, as the rule book
        // does; the system under Wine takes the zone's own, so the check starts there.
        for (int year = std::max(1995, FirstEntry(zone->KeyName)); year <= 2040; ++year) {
            ::TIME_ZONE_INFORMATION expected{};
            ASSERT_TRUE(
                ::GetTimeZoneInformationForYear(static_cast<::USHORT>(year), &key, &expected));
            const std::optional<TTziValue> value =
                DynamicRulesForYear(*registry, zone->KeyName, year);
            TIME_ZONE_INFORMATION rules = zone->TZI;
            if (value) {
                UnpackTziValue(value->data(), rules);
                hasYears = true;
            }
            EXPECT_EQ(rules, test::RulesAs<TIME_ZONE_INFORMATION>(expected)) << year;
        }
        yearly += hasYears;
    }
    EXPECT_GE(yearly, 10u) << "the registry lists rules by year for many zones";
}

}  // namespace
}  // namespace vt
