// Rules by year from a zone's "Dynamic DST" key, as Windows keeps them.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/model/TziValue.h"
#include "core/rules/RegistryRuleBook.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
using test::Rule;
using test::UnixSeconds;

const std::string kZones = std::string("HKLM\\") + kNtZonesKey;

// Keys by their full path, each with its values; opening a key that is not there fails.
class PathRegistry final : public TRegistry {
public:
    std::map<std::string, std::map<std::string, std::vector<BYTE>>> keys;

    LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD, DWORD, HKEY* result) override {
        const std::string path =
            (parent == HKEY_LOCAL_MACHINE ? "HKLM" : FOpen.at(parent)) + "\\" + subKey;
        if (keys.count(path) == 0) {
            return ERROR_FILE_NOT_FOUND;
        }
        *result = FNext++;
        FOpen[*result] = path;
        return ERROR_SUCCESS;
    }
    LONG RegEnumKeyExA(HKEY, DWORD, char*, DWORD*) override { return ERROR_NO_MORE_ITEMS; }
    LONG RegQueryValueExA(HKEY key, const char* name, BYTE* data, DWORD* bytes) override {
        const auto& values = keys.at(FOpen.at(key));
        const auto value = values.find(name);
        if (value == values.end()) {
            return ERROR_FILE_NOT_FOUND;
        }
        if (value->second.size() > *bytes) {
            return ERROR_MORE_DATA;
        }
        std::copy(value->second.begin(), value->second.end(), data);
        *bytes = static_cast<DWORD>(value->second.size());
        return ERROR_SUCCESS;
    }
    LONG RegCloseKey(HKEY key) override { return FOpen.erase(key) == 1 ? 0 : ERROR_INVALID_HANDLE; }

    std::size_t OpenKeys() const { return FOpen.size(); }

private:
    std::map<HKEY, std::string> FOpen;
    HKEY FNext = 1;
};

std::vector<BYTE> Dword(DWORD value) {
    return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
            static_cast<BYTE>(value >> 24)};
}

// Standard time UTC+2 (Bias -120), daylight time an hour more between the dates given.
TIME_ZONE_INFORMATION Rules(const SYSTEMTIME& daylight, const SYSTEMTIME& standard) {
    TIME_ZONE_INFORMATION tzi{};
    tzi.Bias = -120;
    tzi.DaylightBias = -60;
    tzi.DaylightDate = daylight;
    tzi.StandardDate = standard;
    return tzi;
}

std::vector<BYTE> Value(const TIME_ZONE_INFORMATION& tzi) {
    const TTziValue value = PackTziValue(tzi);
    return {value.begin(), value.end()};
}

// A zone without daylight time until 2026, with it in 2027 and from 2028 on by another
// rule; and a zone whose rules never changed.
class RegistryRuleBookTest : public testing::Test {
protected:
    void SetUp() override {
        registry->keys[kZones];
        registry->keys[kZones + "\\Yearly"];
        registry->keys[kZones + "\\Yearly\\Dynamic DST"] = {{"FirstEntry", Dword(2026)},
                                                            {"LastEntry", Dword(2028)},
                                                            {"2026", Value(none)},
                                                            {"2027", Value(y2027)},
                                                            {"2028", Value(from2028)}};
        registry->keys[kZones + "\\Fixed"];
        zones.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{"Yearly", "", none}));
        zones.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{"Fixed", "", y2027}));
    }

    const TIME_ZONE_INFORMATION none = Rules({}, {});
    const TIME_ZONE_INFORMATION y2027 = Rules(Rule(0, 4, 5, 5, 0), Rule(0, 10, 4, 5, 23));
    const TIME_ZONE_INFORMATION from2028 = Rules(Rule(0, 3, 5, 5, 0), Rule(0, 10, 4, 5, 23));
    std::shared_ptr<PathRegistry> registry = std::make_shared<PathRegistry>();
    TTimeZoneList zones;
};

TEST_F(RegistryRuleBookTest, EachYearHasItsOwnEntryTheEndsHoldBeyond) {
    const auto rules = [&](const char* zone, int year) {
        const std::optional<TTziValue> value = DynamicRulesForYear(*registry, zone, year);
        std::optional<TIME_ZONE_INFORMATION> tzi;
        if (value) {
            tzi.emplace();
            UnpackTziValue(value->data(), *tzi);
        }
        return tzi;
    };
    EXPECT_EQ(rules("Yearly", 2027), y2027);
    EXPECT_EQ(rules("Yearly", 1990), none) << "before the first entry: the first";
    EXPECT_EQ(rules("Yearly", 2040), from2028) << "after the last entry: the last";
    EXPECT_EQ(rules("Fixed", 2027), std::nullopt);
    EXPECT_EQ(rules("Missing", 2027), std::nullopt);
    EXPECT_EQ(registry->OpenKeys(), 0u) << "every opened key is closed";

    // Damage costs what is damaged, no more: no rules rather than wrong ones where the
    // table cannot say, the year's own entry wherever there is one.
    auto& table = registry->keys[kZones + "\\Yearly\\Dynamic DST"];
    table["2027"].pop_back();
    EXPECT_EQ(rules("Yearly", 2027), std::nullopt) << "a short entry";
    EXPECT_EQ(rules("Yearly", 2028), from2028) << "the next year's entry";
    for (const auto& [what, first, last] :
         {std::tuple{"first after last", Dword(2029), Dword(2028)},
          std::tuple{"a short number", std::vector<BYTE>{1, 2}, Dword(2028)},
          std::tuple{"no last entry", Dword(2026), std::vector<BYTE>{}}}) {
        SCOPED_TRACE(what);
        table["FirstEntry"] = first;
        table["LastEntry"] = last;
        if (last.empty()) {
            table.erase("LastEntry");
        }
        EXPECT_EQ(rules("Yearly", 2028), from2028) << "a year with an entry keeps it";
        EXPECT_EQ(rules("Yearly", 2026), none);
        EXPECT_EQ(rules("Yearly", 2040), std::nullopt) << "beyond the entries: none";
    }
}

TEST_F(RegistryRuleBookTest, RulesFollowTheYearTheZoneIsIn) {
    TRegistryRuleBook book(registry);
    EXPECT_TRUE(book.Refresh(zones, UnixSeconds(2027, 6, 1)));
    EXPECT_EQ(zones[0]->TZI, y2027);
    EXPECT_EQ(zones[1]->TZI, y2027) << "a zone without yearly rules keeps its own";
    // The zone's new year, in its standard time: 22:00 UTC on December 31.
    EXPECT_EQ(book.NextRefit(), UnixSeconds(2027, 12, 31, 22));
    EXPECT_FALSE(book.Refresh(zones, UnixSeconds(2027, 12, 31, 21, 59, 59)));
    EXPECT_TRUE(book.Refresh(zones, UnixSeconds(2027, 12, 31, 22)));
    EXPECT_EQ(zones[0]->TZI, from2028);

    // The clock set back: the year before.
    EXPECT_TRUE(book.Refresh(zones, UnixSeconds(2026, 3, 1)));
    EXPECT_EQ(zones[0]->TZI, none);
    // Years later, through every new year on the way.
    EXPECT_TRUE(book.RunUntil(zones, UnixSeconds(2031, 1, 1)));
    EXPECT_EQ(zones[0]->TZI, from2028);
    EXPECT_GT(book.NextRefit(), UnixSeconds(2031, 1, 1));

    // An update of the database changes the year's entry: read again when told.
    registry->keys[kZones + "\\Yearly\\Dynamic DST"]["2028"] = Value(y2027);
    EXPECT_FALSE(book.Refresh(zones, UnixSeconds(2031, 6, 1)));
    book.Reread();
    EXPECT_TRUE(book.Refresh(zones, UnixSeconds(2031, 6, 1)));
    EXPECT_EQ(zones[0]->TZI, y2027);
}

// A damaged year's entry costs that year alone: the zone's own rules then, its entries
// again from the next year.
TEST_F(RegistryRuleBookTest, ADamagedYearCostsThatYearAlone) {
    registry->keys[kZones + "\\Yearly\\Dynamic DST"]["2027"].push_back(0);  // 45 bytes
    zones[0]->TZI = from2028;  // the catalogue's own rules for the zone
    TRegistryRuleBook book(registry);
    book.Refresh(zones, UnixSeconds(2026, 6, 1));
    EXPECT_EQ(zones[0]->TZI, none);
    book.Refresh(zones, UnixSeconds(2027, 6, 1));
    EXPECT_EQ(zones[0]->TZI, from2028) << "its own rules in the damaged year";
    registry->keys[kZones + "\\Yearly\\Dynamic DST"]["2028"] = Value(y2027);
    book.Refresh(zones, UnixSeconds(2028, 6, 1));
    EXPECT_EQ(zones[0]->TZI, y2027) << "the next year's entry is read";
}

// Volgograd, 2019 to 2020 (as Wine's registry has it): UTC+4 by 2019's entry, UTC+3 by
// 2020's and by the zone's own rules. Just after midnight by the old rules it is still
// 2019 by the new: the year is decided once, by the zone's own rules, so the rules do
// not flip at every refresh and a run through the new year ends.
TEST_F(RegistryRuleBookTest, AYearWhoseRulesMoveTheZoneWestAcrossNewYearEnds) {
    TIME_ZONE_INFORMATION utc4{}, utc3{};
    utc4.Bias = -240;
    utc3.Bias = -180;
    registry->keys[kZones + "\\Volgograd"];
    registry->keys[kZones + "\\Volgograd\\Dynamic DST"] = {{"FirstEntry", Dword(2019)},
                                                           {"LastEntry", Dword(2020)},
                                                           {"2019", Value(utc4)},
                                                           {"2020", Value(utc3)}};
    TTimeZoneList volgograd;
    volgograd.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{"Volgograd", "", utc3}));
    TRegistryRuleBook book(registry);
    for (const int minute : {0, 30, 59}) {
        SCOPED_TRACE(minute);
        book.Reread();
        volgograd[0]->TZI = utc3;
        book.Refresh(volgograd, UnixSeconds(2019, 12, 31, 20, minute));
        const TIME_ZONE_INFORMATION first = volgograd[0]->TZI;
        EXPECT_FALSE(book.Refresh(volgograd, UnixSeconds(2019, 12, 31, 20, minute)))
            << "decided once: a second look changes nothing";
        EXPECT_EQ(volgograd[0]->TZI, first);
        EXPECT_LT(UnixSeconds(2019, 12, 31, 20, minute), book.NextRefit());
    }
    book.Reread();
    book.Refresh(volgograd, UnixSeconds(2019, 12, 31));
    EXPECT_EQ(volgograd[0]->TZI, utc4);
    EXPECT_TRUE(book.RunUntil(volgograd, UnixSeconds(2020, 1, 2)));
    EXPECT_EQ(volgograd[0]->TZI, utc3);
    EXPECT_GT(book.NextRefit(), UnixSeconds(2020, 1, 2));
}

}  // namespace
}  // namespace vt
