#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Tzif.h"
#include "ZoneTimeline.h"

namespace vt {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Tzif, SlimFileKeepsItsRulesInTheFooter) {
    const auto zone = ParseTzif(Slurp(VT_ZONEINFO_SLIM "/Test/Berlin"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->footer, "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_LE(zone->transitionTimes.size(), 1u);
}

TEST(Tzif, FatFileListsTransitionsToo) {
    const auto zone = ParseTzif(Slurp(VT_ZONEINFO_FAT "/Test/Berlin"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->footer, "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_GT(zone->transitionTimes.size(), 50u);
}

TEST(Tzif, RejectsDamagedFiles) {
    const std::string good = Slurp(VT_ZONEINFO_FAT "/Test/New_York");
    ASSERT_TRUE(ParseTzif(good));

    std::vector<std::string> damaged;
    damaged.push_back("");
    damaged.push_back(Slurp(VT_ZONEINFO_FAT "/Test/Broken"));
    damaged.push_back("TZjf" + good.substr(4));          // magic
    damaged.push_back(good.substr(0, good.size() / 2));  // cut short
    damaged.push_back(good.substr(0, good.size() - 1));  // footer's newline lost
    std::string typeCount = good;
    typeCount[36 + 3] = 0;  // v1 typecnt 0
    damaged.push_back(typeCount);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_FALSE(ParseTzif(damaged[i])) << "case " << i;
    }
}

TEST(Tzif, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
    const std::string good = Slurp(VT_ZONEINFO_SLIM "/Test/Sydney");
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ParseTzif(good.substr(0, size))) << size;
    }
}

TEST(Tzif, UnknownFooterMakesNoTimeline) {
    TTzif zone;
    zone.types.push_back({3600, false});
    zone.footer = "not a TZ string";
    EXPECT_FALSE(TZoneTimeline::FromTzif(zone));
}

TEST(Tzif, AllYearDaylightFooterHasNoBlinkAtNewYear) {
    TTzif zone;
    zone.types.push_back({-18000, false});
    zone.footer = "EST5EDT,0/0,J365/25";
    const auto timeline = TZoneTimeline::FromTzif(zone);
    ASSERT_TRUE(timeline);
    const std::int64_t newYear = 1830297600;  // 2028-01-01 00:00 UTC
    EXPECT_TRUE(timeline->ChangesIn(newYear - 86400 * 200, newYear + 86400 * 200).empty());
    EXPECT_EQ(timeline->StateAt(newYear + 5 * 3600), (TZoneState{-14400, true}));
}

}  // namespace
}  // namespace vt
