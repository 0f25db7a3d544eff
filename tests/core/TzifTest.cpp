/*
 * Tests the reading of compiled zone files and the timeline built from them. ParseTzif turns bytes
 * into transitions, types and a footer, and refuses damaged input; TZoneTimeline then answers
 * which state holds at an instant and which changes fall in a range. Most timeline tests build a
 * TTzif by hand with little more than a footer, so that the footer rules alone decide the result.
 * The last test carries a timeline on into the fitted Windows-style rules.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/model/ZoneConversion.h"
#include "core/rules/ZoneRuleBook.h"
#include "core/tzdb/Tzif.h"
#include "core/tzdb/ZoneTimeline.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using test::UnixSeconds;

TEST(Tzif, SlimFileKeepsItsRulesInTheFooter) {
    const auto zone = ParseTzif(test::FileBytes(VT_ZONEINFO_SLIM "/Test/Berlin"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->footer, "CET-1CEST,M3.5.0,M10.5.0/3");
    // At most one transition is stored here, so later changes of the clock can come only from the
    // footer.
    EXPECT_LE(zone->transitionTimes.size(), 1u);
}

TEST(Tzif, FatFileListsTransitionsToo) {
    const auto zone = ParseTzif(test::FileBytes(VT_ZONEINFO_FAT "/Test/Berlin"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->footer, "CET-1CEST,M3.5.0,M10.5.0/3");
    // The same zone compiled fat has the same footer, but its changes are also spelled out one by
    // one, so both sources must be read consistently.
    EXPECT_GT(zone->transitionTimes.size(), 50u);
}

TEST(Tzif, RejectsDamagedFiles) {
    const std::string good = test::FileBytes(VT_ZONEINFO_FAT "/Test/New_York");
    ASSERT_TRUE(ParseTzif(good));

    std::vector<std::string> damaged;
    damaged.push_back("");
    damaged.push_back(test::FileBytes(VT_ZONEINFO_FAT "/Test/Broken"));
    damaged.push_back("TZjf" + good.substr(4));          // magic
    damaged.push_back(good.substr(0, good.size() / 2));  // cut short
    damaged.push_back(good.substr(0, good.size() - 1));  // footer's newline lost
    std::string typeCount = good;
    // The count is a big-endian 32-bit number at offset 36, so its low byte is at 39. A file must
    // define at least one type, and clearing this byte leaves it with none.
    typeCount[36 + 3] = 0;  // v1 typecnt 0
    damaged.push_back(typeCount);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_FALSE(ParseTzif(damaged[i])) << "case " << i;
    }
}

TEST(Tzif, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
    const std::string good = test::FileBytes(VT_ZONEINFO_SLIM "/Test/Sydney");
    // The footer ends with a newline as the file's last byte, so even the longest prefix, one byte
    // short, is incomplete and must be refused.
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ParseTzif(good.substr(0, size))) << size;
    }
}

TEST(Tzif, UnknownFooterMakesNoTimeline) {
    TTzif zone;
    // The type is valid, which leaves the footer as the only reason for the refusal.
    zone.types.push_back({1h, false});
    zone.footer = "not a TZ string";
    EXPECT_FALSE(TZoneTimeline::FromTzif(zone));
}

TEST(Tzif, AllYearDaylightFooterHasNoBlinkAtNewYear) {
    TTzif zone;
    zone.types.push_back({-5h, false});
    // Daylight time ends on December 31 at 25:00 EDT, which is 01:00 EDT on January 1 or 05:00
    // UTC. The next one starts at 00:00 EST, also 05:00 UTC. End and start coincide, so no change
    // may be listed, and the state at that very instant must be daylight.
    zone.footer = "EST5EDT,0/0,J365/25";
    const auto timeline = TZoneTimeline::FromTzif(zone);
    ASSERT_TRUE(timeline);
    const auto newYear = UnixSeconds(2028, 1, 1);
    EXPECT_TRUE(timeline->ChangesIn(newYear - days(200), newYear + days(200)).empty());
    EXPECT_EQ(timeline->StateAt(newYear + 5h), (TZoneState{-4h, true}));
}

// Footer rules read year by year, whatever the turn of the year does to them.
TEST(Tzif, FooterRulesAcrossTheTurnOfTheYear) {
    struct Case {
        const char* what;
        const char* footer;
        std::chrono::sys_seconds at;
        TZoneState state;
    };
    const auto newYear = UnixSeconds(2027, 1, 1);
    // Here the two even overlap: the new daylight time starts at 03:00 UTC on January 1, and the
    // old one ends at 05:00 UTC. The end of the old year's period must not cut off the new one.
    const Case cases[] = {
        {"all-year daylight, first hours", "XXX3EDT4,0/0,J365/25", newYear + 30min, {-4h, true}},
        {"all-year daylight, midyear", "XXX3EDT4,0/0,J365/25", newYear + days(180), {-4h, true}},
        {"southern summer over New Year", "AEST-10AEDT,M10.1.0,M4.1.0/3", newYear, {11h, true}},
        {"southern winter", "AEST-10AEDT,M10.1.0,M4.1.0/3", newYear + days(180), {10h, false}},
        {"daylight ending after New Year, before it",
         "AAA3BBB,J365/20,J1/3",
         newYear - 1h,
         {-2h, true}},
        {"daylight ending after New Year, after it",
         "AAA3BBB,J365/20,J1/3",
         newYear + 7h,
         {-3h, false}},
        {"rule times beyond a day",
         "AAA-1BBB,M3.5.0/-167,M10.5.0/167",
         newYear + days(90),
         {2h, true}},
        {"zero-based day", "AAA-1BBB,59/2,300/2", newYear + days(100), {2h, true}},
        {"a start pushed past New Year by its time",
         "AAA3BBB,J365/62,J1/3",
         newYear + days(1),
         {-3h, false}},
        {"and the daylight time it starts", "AAA3BBB,J365/62,J1/3", newYear - days(1), {-2h, true}},
    };
    for (const Case& c : cases) {
        TTzif zone;
        // No case expects offset zero, so an answer taken from this type instead of the footer
        // would fail.
        zone.types.push_back({0s, false});
        zone.footer = c.footer;
        const auto timeline = TZoneTimeline::FromTzif(zone);
        ASSERT_TRUE(timeline) << c.what;
        EXPECT_EQ(timeline->StateAt(c.at), c.state) << c.what;
        // The changes listed agree with the states read one by one.
        TZoneState state = timeline->StateAt(newYear - days(400));
        for (const TZoneChange& change :
             timeline->ChangesIn(newYear - days(400), newYear + days(400))) {
            EXPECT_EQ(timeline->StateAt(change.at - 1s), state) << c.what << " at " << change.at;
            state = change.state;
            EXPECT_EQ(timeline->StateAt(change.at), state) << c.what << " at " << change.at;
        }
    }
}

// A file whose last transition names one type while its footer says another: the
// footer governs from that transition on, and the change is the footer's.
TEST(Tzif, FooterGovernsFromTheLastTransitionWhereTheyDisagree) {
    const auto at = UnixSeconds(2028, 1, 1);
    TTzif zone;
    zone.types = {{0s, false}, {1h, false}};
    zone.transitionTimes = {at};
    // The transition leads to type 1, at UTC+1, while the footer says UTC+2, since its sign counts
    // westward. The result must be one change straight to +2, not a step to +1 and then another.
    zone.transitionTypes = {1};
    zone.footer = "AAA-2";
    const auto timeline = TZoneTimeline::FromTzif(zone);
    ASSERT_TRUE(timeline);
    const std::vector<TZoneChange> changes = timeline->ChangesIn(at - days(1), at + days(1));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].at, at);
    EXPECT_EQ(changes[0].state, (TZoneState{2h, false}));
    // The fitter sees the same change: rules fitted a month before give +2 after it.
    const TFittedRules before = FitZoneRules(*timeline, at - days(30));
    EXPECT_TRUE(before.exact);
    // A bias is UTC minus local time, so UTC+2 appears as -2h.
    EXPECT_EQ(BiasInForceAt(before.tzi, at + 1min), -2h);
    EXPECT_EQ(BiasInForceAt(before.tzi, at - 1min), 0min);
}

}  // namespace
}  // namespace vt
