/*
 * Runs GetTimeZones against a fake registry and checks which zones it lists, in which order, and
 * what is left in a zone whose data cannot be read. Each test fills the fake's zones, reads them
 * into a list and compares keys, display names and rules. Sub-keys that cannot be enumerated are
 * dropped, whereas a zone with unreadable values stays in the list with those fields empty or
 * zero. The fake also counts open keys, which shows whether handles are closed on success and when
 * an exception cuts the reading short.
 */
#include <gtest/gtest.h>

#include <new>

#include "core/model/TimeZones.h"
#include "core/model/TziValue.h"
#include "tests/support/FakeRegistry.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using test::FakeRegistry;
using test::FakeZone;
using test::Text;

// Gives the rules as the raw bytes of a registry value, in the packed layout that the reader
// expects rather than the memory layout of TIME_ZONE_INFORMATION.
std::vector<BYTE> TziBytes(const TIME_ZONE_INFORMATION& tzi) {
    const TTziValue value = PackTziValue(tzi);
    return {value.begin(), value.end()};
}

std::vector<std::string> Keys(const TTimeZoneList& zones) {
    std::vector<std::string> keys;
    for (const auto& zone : zones) {
        keys.push_back(zone->KeyName);
    }
    return keys;
}

TEST(GetTimeZones, KeepsEnumerationOrderNotDisplayOrder) {
    FakeRegistry registry;
    // The display names are out of order both by offset and by text, so sorting by either would
    // change the key order checked below.
    registry.zones = {{"A", Text("(UTC+09:00) Zulu")},
                      {"B", Text("(UTC-05:00) Alpha")},
                      {"C", Text("(UTC+00:00) Mike")}};
    TTimeZoneList zones;
    ASSERT_TRUE(GetTimeZones(registry, zones));
    EXPECT_EQ(Keys(zones), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(zones[1]->DisplayName, "(UTC-05:00) Alpha");
    EXPECT_EQ(registry.openKeys, 0) << "every opened key is closed";
}

TEST(GetTimeZones, EmptyDatabaseIsSuccess) {
    FakeRegistry registry;
    TTimeZoneList zones;
    EXPECT_TRUE(GetTimeZones(registry, zones));
    EXPECT_TRUE(zones.empty());
}

TEST(GetTimeZones, MissingDatabaseKeyFailsAndAddsNothing) {
    FakeRegistry registry;
    // The zone set on the next line must not turn up: failing to open the database is an error
    // with an untouched list, unlike an existing database with no zones, which is a success.
    registry.databaseExists = false;
    registry.zones = {{"A"}};
    TTimeZoneList zones;
    EXPECT_FALSE(GetTimeZones(registry, zones));
    EXPECT_TRUE(zones.empty());
}

TEST(GetTimeZones, SkippedSubKeysMoveLaterZonesUp) {
    FakeRegistry registry;
    FakeZone failing{"B"};
    failing.enumFails = true;
    // A failed enumeration of one sub-key must not end the loop. C is the fifth sub-key but
    // becomes the third zone, so a position in the list is not the registry's own index.
    registry.zones = {{"A"}, failing, {std::string(99, 'x')}, {std::string(100, 'y')}, {"C"}};
    TTimeZoneList zones;
    ASSERT_TRUE(GetTimeZones(registry, zones));
    // 99 characters fit the 100-character buffer with the terminator; 100 do not.
    EXPECT_EQ(Keys(zones), (std::vector<std::string>{"A", std::string(99, 'x'), "C"}));
}

TEST(GetTimeZones, UnreadableValuesLeaveFieldsEmpty) {
    TIME_ZONE_INFORMATION rules{};
    rules.Bias = -60;
    FakeRegistry registry;
    // This zone has a good name and good rules, yet its key does not open. The list must show
    // neither, only the key name that came from the enumeration.
    FakeZone closed{"Closed", Text("(UTC+01:00) Closed"), TziBytes(rules)};
    closed.opens = false;
    // Both values are one byte over the limit of 100: the name has 100 characters and a
    // terminator, the rules have 101 bytes. A rejected value must leave its field clear, not
    // partly filled.
    FakeZone tooLong{"Long", Text(std::string(100, 'n')), std::vector<BYTE>(101, 1)};
    registry.zones = {closed,
                      {"NoDisplay", std::nullopt, TziBytes(rules)},
                      tooLong,
                      {"Exactly100", Text(std::string(99, 'e')), std::nullopt}};
    TTimeZoneList zones;
    ASSERT_TRUE(GetTimeZones(registry, zones));
    ASSERT_EQ(zones.size(), 4u);

    EXPECT_EQ(zones[0]->KeyName, "Closed");
    EXPECT_EQ(zones[0]->DisplayName, "");
    EXPECT_EQ(zones[0]->TZI, TIME_ZONE_INFORMATION{});

    EXPECT_EQ(zones[1]->DisplayName, "");
    EXPECT_EQ(zones[1]->TZI.Bias, -60);

    EXPECT_EQ(zones[2]->DisplayName, "") << "101 bytes with the terminator is too long";
    EXPECT_EQ(zones[2]->TZI, TIME_ZONE_INFORMATION{});

    EXPECT_EQ(zones[3]->DisplayName, std::string(99, 'e'));
}

// Key names, too, are counted in characters, not in their UTF-8 bytes: a Russian or
// Japanese key of 50 or 40 characters is listed, one of 100 characters is not.
TEST(GetTimeZones, KeyNamesInAnyScriptUpToNinetyNineCharacters) {
    const auto repeat = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) {
            out += text;
        }
        return out;
    };
    // 99 characters are the longest name that fits, so a limit counted in bytes would wrongly drop
    // both of these keys.
    const std::string russian = repeat("Я", 99);    // 198 bytes
    const std::string japanese = repeat("東", 99);  // 297 bytes
    FakeRegistry registry;
    registry.zones = {{russian, Text("(UTC+03:00)")},
                      {japanese, Text("(UTC+09:00)")},
                      {repeat("x", 100), Text("(UTC)")},
                      {"UTC", Text("(UTC)")}};
    TTimeZoneList zones;
    ASSERT_TRUE(GetTimeZones(registry, zones));
    ASSERT_EQ(zones.size(), 3u) << "the 100-character name alone is skipped";
    EXPECT_EQ(zones[0]->KeyName, russian);
    EXPECT_EQ(zones[0]->DisplayName, "(UTC+03:00)");
    EXPECT_EQ(zones[1]->KeyName, japanese);
    EXPECT_EQ(zones[2]->KeyName, "UTC");
}

// Display names are UTF-8, and their limit is the system's: 99 characters in any script.
TEST(GetTimeZones, DisplayNamesInAnyScriptUpToNinetyNineCharacters) {
    // The prefix is 12 ASCII characters, so 87 Cyrillic letters of two bytes each bring the name
    // to 99 characters. The loop adds whole words and overshoots to 192 bytes; resizing to 186
    // removes three whole letters and so does not split one.
    std::string moscow = "(UTC+03:00) ";
    while (moscow.size() < 12 + 2 * 87) {
        moscow += "Москва";  // two bytes a character: 99 characters, 186 bytes
    }
    moscow.resize(12 + 2 * 87);
    // One letter more makes 100 characters, which no longer fit together with the terminator.
    std::string longer = moscow + "ы";
    FakeRegistry registry;
    registry.zones = {
        {"Russian", Text(moscow)}, {"Longer", Text(longer)}, {"Paris", Text("París")}};
    TTimeZoneList zones;
    ASSERT_TRUE(GetTimeZones(registry, zones));
    EXPECT_EQ(zones[0]->DisplayName, moscow);
    EXPECT_EQ(zones[1]->DisplayName, "") << "100 characters with the terminator is too long";
    EXPECT_EQ(zones[2]->DisplayName, "París");
}

TEST(GetTimeZones, DisplayStopsAtNulAndAtReturnedCount) {
    FakeRegistry registry;
    // Registry text need not end in a NUL. The reader has to stop at the returned byte count here,
    // and at the first NUL in the other zone, where "cd" follows it.
    std::vector<BYTE> unterminated{'A', 'b', 'c'};
    registry.zones = {{"Nul", Text(std::string("Ab\0cd", 5))}, {"NoNul", unterminated}};
    TTimeZoneList zones;
    ASSERT_TRUE(GetTimeZones(registry, zones));
    EXPECT_EQ(zones[0]->DisplayName, "Ab");
    EXPECT_EQ(zones[1]->DisplayName, "Abc");
}

TEST(GetTimeZones, TziValueGoesToTheNamedMembers) {
    TIME_ZONE_INFORMATION expected{};
    // Every bias and date differs from the others, so a value copied into the wrong member makes
    // the comparison fail.
    expected.Bias = 300;
    expected.StandardBias = 0;
    expected.DaylightBias = -60;
    expected.StandardDate = test::Rule(0, 10, 0, 5, 2);
    expected.DaylightDate = test::Rule(0, 4, 0, 1, 2);
    FakeRegistry registry;
    registry.zones = {{"Eastern", Text("(UTC-05:00) Eastern"), TziBytes(expected)}};
    TTimeZoneList zones;
    ASSERT_TRUE(GetTimeZones(registry, zones));
    EXPECT_EQ(zones[0]->TZI, expected);  // names included: both stay empty
}

TEST(GetTimeZones, ShortTziValueLeavesTheRestZero) {
    FakeRegistry registry;
    // A display name longer than the rules value: none of its bytes reach the rules.
    registry.zones = {{"Short", Text("(UTC+01:00) a display name longer than 44 bytes, by far"),
                       std::vector<BYTE>{0xC4, 0xFF, 0xFF, 0xFF}}};
    TTimeZoneList zones;
    ASSERT_TRUE(GetTimeZones(registry, zones));
    TIME_ZONE_INFORMATION expected{};
    expected.Bias = -60;
    EXPECT_EQ(zones[0]->TZI, expected);
}

TEST(GetTimeZones, OutOfMemoryStopsAndKeepsWhatWasRead) {
    FakeRegistry registry;
    registry.zones = {{"A", Text("a")}, {"B", Text("b")}, {"C", Text("c")}};
    registry.throwOutOfMemoryAtQuery = 2;  // the first query for zone B
    TTimeZoneList zones;
    // The exception is turned into a plain false. Zone A was complete and stays, zone B is not
    // added half-read, and C is not tried. The key that was open at the time is closed as well.
    EXPECT_FALSE(GetTimeZones(registry, zones));
    EXPECT_EQ(Keys(zones), (std::vector<std::string>{"A"}));
    EXPECT_EQ(registry.openKeys, 0);
}

}  // namespace
}  // namespace vt
