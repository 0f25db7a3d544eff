// The registry source against the system's own reading of the same key: the zones
// EnumDynamicTimeZoneInformation lists, and the rules GetTimeZoneInformationForYear
// gives for each year.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// A zone of the test's own in the system's registry (Wine's prefix, made for the tests),
// removed again at the end of the test.
class TestZone {
public:
    explicit TestZone(const std::string& name)
        : FPath(win32::Wide(std::string(kNtZonesKey) + "\\" + name)) {
        ::RegDeleteTreeW(kWin32LocalMachine, FPath.c_str());
        EXPECT_EQ(::RegCreateKeyExW(kWin32LocalMachine, FPath.c_str(), 0, nullptr, 0,
                                    KEY_ALL_ACCESS, nullptr, &FKey, nullptr),
                  0);
    }
    ~TestZone() {
        ::RegCloseKey(FKey);
        ::RegDeleteTreeW(kWin32LocalMachine, FPath.c_str());
    }
    void SetText(const std::string& value, const std::string& utf8) {
        const std::wstring text = win32::Wide(utf8);
        Set(value, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    void SetBytes(const std::string& value, const std::vector<BYTE>& bytes) {
        Set(value, REG_BINARY, bytes.data(), bytes.size());
    }
    void SetDword(const std::string& value, ::DWORD number) {
        Set(value, REG_DWORD, &number, sizeof number);
    }
    // Values of the zone's "Dynamic DST" sub-key.
    void SetYear(const std::string& value, const std::vector<BYTE>& bytes) {
        SetIn(L"Dynamic DST", value, REG_BINARY, bytes.data(), bytes.size());
    }
    void SetYearDword(const std::string& value, ::DWORD number) {
        SetIn(L"Dynamic DST", value, REG_DWORD, &number, sizeof number);
    }

private:
    void Set(const std::string& value, ::DWORD type, const void* data, std::size_t bytes) {
        EXPECT_EQ(::RegSetValueExW(FKey, win32::Wide(value).c_str(), 0, type,
                                   static_cast<const BYTE*>(data), static_cast<::DWORD>(bytes)),
                  0);
    }
    void SetIn(const wchar_t* sub, const std::string& value, ::DWORD type, const void* data,
               std::size_t bytes) {
        EXPECT_EQ(::RegSetKeyValueW(FKey, sub, win32::Wide(value).c_str(), type, data,
                                    static_cast<::DWORD>(bytes)),
                  0);
    }

    std::wstring FPath;
    ::HKEY FKey = nullptr;
};

const TTimeZoneInfo* Find(const TTimeZoneList& zones, const std::string& key) {
    for (const auto& zone : zones) {
        if (zone->KeyName == key) {
            return zone.get();
        }
    }
    return nullptr;
}

// A zone's rules as a "TZI" value, with a bias of its own to tell them apart.
std::vector<BYTE> Rules(LONG bias) {
    TIME_ZONE_INFORMATION tzi{};
    tzi.Bias = bias;
    const TTziValue value = PackTziValue(tzi);
    return {value.begin(), value.end()};
}

// Names in any script arrive whole: the registry is read through its wide calls, and
// the core holds UTF-8. (Read through the narrow calls, "París" came out as one byte.)
TEST(SystemRegistry, NamesInAnyScript) {
    const std::string key = "Vt Zone Prüfung";
    const std::string display = "(UTC+01:00) París, Москва, 東京";
    TestZone zone(key);
    zone.SetText("Display", display);
    zone.SetBytes("TZI", Rules(-60));
    const TTimeZoneList zones = Catalogue();
    const TTimeZoneInfo* found = Find(zones, key);
    ASSERT_NE(found, nullptr) << "the key's own name arrives whole too";
    EXPECT_EQ(found->DisplayName, display);
    EXPECT_EQ(found->TZI.Bias, -60);
}

// A year's entry of the wrong size, read through the system's own call, costs that year
// alone: the zone keeps its own rules then, and takes its entries again for the next.
TEST(SystemRegistry, AMalformedYearCostsThatYearAlone) {
    TestZone zone("Vt Years");
    zone.SetText("Display", "(UTC+01:00) Years");
    zone.SetBytes("TZI", Rules(-60));
    zone.SetYearDword("FirstEntry", 2025);
    zone.SetYearDword("LastEntry", 2028);
    zone.SetYear("2025", Rules(-61));
    std::vector<BYTE> longer = Rules(-62);
    longer.resize(46);
    zone.SetYear("2026", longer);
    std::vector<BYTE> shorter = Rules(-63);
    shorter.resize(43);
    zone.SetYear("2027", shorter);
    zone.SetYear("2028", Rules(-64));

    const std::shared_ptr<TRegistry> registry = SystemZoneRegistry();
    EXPECT_TRUE(DynamicRulesForYear(*registry, "Vt Years", 2025).has_value());
    EXPECT_FALSE(DynamicRulesForYear(*registry, "Vt Years", 2026).has_value()) << "46 bytes";
    EXPECT_FALSE(DynamicRulesForYear(*registry, "Vt Years", 2027).has_value()) << "43 bytes";

    TTimeZoneList zones = Catalogue();
    TRegistryRuleBook book(registry);
    auto biasIn = [&](int year) {
        book.Refresh(zones, test::UnixSeconds(year, 7, 1));
        return Find(zones, "Vt Years")->TZI.Bias;
    };
    EXPECT_EQ(biasIn(2025), -61);
    EXPECT_EQ(biasIn(2026), -60) << "its own rules";
    EXPECT_EQ(biasIn(2027), -60) << "its own rules";
    EXPECT_EQ(biasIn(2028), -64) << "the next good year's";
}

}  // namespace
}  // namespace vt
