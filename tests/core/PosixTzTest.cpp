/*
 * Checks the reading of POSIX TZ strings: ParsePosixTz turns one into offsets and rules,
 * RuleWallTime turns a rule into a wall-clock moment of a given year, and PosixTzNames takes out
 * the abbreviations alone. POSIX counts offsets west of Greenwich as positive while the parsed
 * ones count east, so "CET-1" gives +1h.
 */
#include <gtest/gtest.h>

#include "core/tzdb/PosixTz.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
using test::WallSeconds;

TEST(PosixTz, ParsesFootersOfTheTzDatabase) {
    const auto berlin = ParsePosixTz("CET-1CEST,M3.5.0,M10.5.0/3");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->standardOffset, 1h);
    // The string states no offset for CEST, so it is standard time plus one hour.
    EXPECT_EQ(berlin->daylightOffset, 2h);
    EXPECT_EQ(berlin->daylightStart.month, 3);
    EXPECT_EQ(berlin->daylightStart.week, 5);
    // A rule without a time means 02:00.
    EXPECT_EQ(berlin->daylightStart.time, 2h);
    EXPECT_EQ(berlin->daylightEnd.time, 3h);

    // Angle brackets let a name hold digits and signs. A rule's time may be negative: -1 is 23:00
    // on the day before.
    const auto nuuk = ParsePosixTz("<-02>2<-01>,M3.5.0/-1,M10.5.0/0");
    ASSERT_TRUE(nuuk);
    EXPECT_EQ(nuuk->standardOffset, -2h);
    EXPECT_EQ(nuuk->daylightStart.time, -1h);

    // Here the second offset is stated and lies below the first, so code must not assume that
    // daylight time is the larger.
    const auto dublin = ParsePosixTz("IST-1GMT0,M10.5.0,M3.5.0/1");
    ASSERT_TRUE(dublin);
    EXPECT_EQ(dublin->daylightOffset, 0s) << "negative daylight saving";

    const auto chatham = ParsePosixTz("<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45");
    ASSERT_TRUE(chatham);
    EXPECT_EQ(chatham->standardOffset, 12h + 45min);

    const auto kolkata = ParsePosixTz("IST-5:30");
    ASSERT_TRUE(kolkata);
    EXPECT_FALSE(kolkata->hasDaylight);
    EXPECT_EQ(kolkata->standardOffset, 5h + 30min);
}

TEST(PosixTz, RejectsMalformedStrings) {
    // Each string breaks one rule, among them a name under three letters, a missing offset, one
    // date rule without its partner, month 13, week 6, weekday 7, a time past 167 hours, an
    // unclosed bracket and J0, as Jn starts at 1.
    for (const char* text :
         {"", "C-1", "CET", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0",
          "CET-1CEST,M3.6.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,M3.5.0/168,M10.5.0",
          "<+03-3", "CET-1CEST,J0,J365", "CET-1 trailing"}) {
        EXPECT_FALSE(ParsePosixTz(text)) << text;
    }
}

TEST(PosixTz, RuleDates) {
    TPosixDateRule rule;
    // The Friday before the last Sunday of March: Thursday of week 4 plus 26 hours.
    rule = {TPosixDateRule::Kind::MonthWeekDay, 4, 3, 4, 26h};
    // The fourth Thursday is March 25, and 26 hours from its midnight is 02:00 on the 26th.
    EXPECT_EQ(RuleWallTime(rule, 2027), WallSeconds(2027, 3, 26, 2));
    // Saturday 23:00 before the last Sunday.
    rule = {TPosixDateRule::Kind::MonthWeekDay, 0, 3, 5, -1h};
    EXPECT_EQ(RuleWallTime(rule, 2027), WallSeconds(2027, 3, 27, 23));
    // Jn never counts February 29; n does.
    rule = {TPosixDateRule::Kind::Julian1, 60, 0, 0, 0s};
    EXPECT_EQ(RuleWallTime(rule, 2028), WallSeconds(2028, 3, 1));
    rule = {TPosixDateRule::Kind::Julian0, 59, 0, 0, 0s};
    // Counted from 0, January takes 0 to 30 and February starts at 31, so 59 is February 29 in a
    // leap year.
    EXPECT_EQ(RuleWallTime(rule, 2028), WallSeconds(2028, 2, 29));
}

TEST(PosixTz, NamesItsStandardAndDaylightTime) {
    struct Case {
        const char* text;
        const char* standard;
        const char* daylight;
    };
    for (const Case& c :
         {Case{"CET-1CEST,M3.5.0,M10.5.0/3", "CET", "CEST"}, Case{"<+09>-9", "+09", ""},
          Case{"IST-5:30", "IST", ""}, Case{"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", "-03", "-02"},
          Case{"EST5EDT4,M3.2.0,M11.1.0", "EST", "EDT"}, Case{"<+0330", "", ""},
          Case{"", "", ""}}) {
        // Brackets are dropped from the names and a stated daylight offset is passed over. An
        // unclosed bracket gives two empty names, not half of one.
        const TPosixTzNames names = PosixTzNames(c.text);
        EXPECT_EQ(names.standard, c.standard) << c.text;
        EXPECT_EQ(names.daylight, c.daylight) << c.text;
    }
}

}  // namespace
}  // namespace vt
