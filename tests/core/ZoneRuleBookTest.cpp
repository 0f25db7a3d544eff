// Rules fitted at one moment must stay exact for as long as the program runs: a sweep
// over start dates, each followed through four years of refits, against zdump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <tuple>

#include "core/model/TimeZones.h"
#include "core/model/ZoneConversion.h"
#include "core/rules/ZoneInfoRegistry.h"
#include "core/rules/ZoneRuleBook.h"
#include "core/tzdb/ZoneFiles.h"
#include "tests/support/TestTime.h"
#include "tests/support/ZdumpOracle.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_seconds;

constexpr days kFourYears(4 * 365 + 1);

seconds OffsetShown(const TIME_ZONE_INFORMATION& tzi, sys_seconds t) {
    return -BiasInForceAt(tzi, t);
}

// What zdump says of one zone file over a span of years, read once.
class Truth {
public:
    Truth(const std::string& path, sys_seconds lo, sys_seconds hi)
        : FPoints(test::ZdumpTransitions(path, lo, hi)), FInitial(test::LibcOffsetAt(path, lo)) {}

    seconds OffsetAt(sys_seconds t) const {
        const auto next =
            std::upper_bound(FPoints.begin(), FPoints.end(), t,
                             [](sys_seconds value, const auto& point) { return value < point.at; });
        return next == FPoints.begin() ? FInitial : std::prev(next)->utoff;
    }
    // Where the zone's offset may change within [from, to).
    std::vector<sys_seconds> ChangesIn(sys_seconds from, sys_seconds to) const {
        std::vector<sys_seconds> changes;
        for (const auto& point : FPoints) {
            if (point.at >= from && point.at < to) {
                changes.push_back(point.at);
            }
        }
        return changes;
    }

private:
    std::vector<test::ZdumpPoint> FPoints;
    seconds FInitial;
};

// Instants where the rules in force over [from, to) could be wrong: both sides of every
// real change and of every date the rules themselves name, and one each day between.
std::vector<sys_seconds> PointsToCheck(const TIME_ZONE_INFORMATION& tzi, const Truth& truth,
                                       sys_seconds from, sys_seconds to) {
    std::vector<sys_seconds> points{from, to - 1s};
    for (sys_seconds t : truth.ChangesIn(from, to)) {
        points.insert(points.end(), {t - 1s, t});
    }
    for (sys_seconds at : RuleTransitions(tzi, YearOf(from) - 1, YearOf(to) + 1)) {
        points.insert(points.end(), {at - 1s, at});
    }
    for (sys_seconds t = from; t < to; t += days(1)) {
        points.push_back(t);
    }
    std::erase_if(points, [&](sys_seconds t) { return t < from || t >= to; });
    return points;
}

struct Zone {
    std::string name;
    std::string path;
    std::unique_ptr<Truth> truth;
};

// Starts a program at every `step` from `first` to `last` and follows it through four
// years of ticks: every second shows what zdump says. Returns the number of refits.
std::size_t SweepStarts(const std::string& dir, const std::vector<std::string>& names,
                        sys_seconds first, sys_seconds last, days step) {
    std::vector<Zone> zones;
    for (const std::string& name : names) {
        const std::string path = dir + "/" + name;
        zones.push_back(
            {name, path, std::make_unique<Truth>(path, first - days(1), last + kFourYears)});
    }
    std::size_t refits = 0;
    for (sys_seconds start = first; start <= last; start += step) {
        auto book = std::make_shared<TZoneRuleBook>(dir);
        TTimeZoneList catalogue;
        for (const Zone& zone : zones) {
            catalogue.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{zone.name, "", {}}));
        }
        book->Refresh(catalogue, start);
        for (sys_seconds t = start; t < start + kFourYears;) {
            const sys_seconds next = std::min<sys_seconds>(book->NextRefit(), start + kFourYears);
            EXPECT_GT(next, t) << "refits must move on";
            for (std::size_t i = 0; i < zones.size(); ++i) {
                const TIME_ZONE_INFORMATION& tzi = catalogue[i]->TZI;
                for (sys_seconds at : PointsToCheck(tzi, *zones[i].truth, t, next)) {
                    if (OffsetShown(tzi, at) != zones[i].truth->OffsetAt(at)) {
                        ADD_FAILURE()
                            << zones[i].name << " started at " << start << " shows "
                            << OffsetShown(tzi, at).count() << " s at " << at << ", tzdata says "
                            << zones[i].truth->OffsetAt(at).count() << " s";
                        return refits;
                    }
                }
            }
            book->Refresh(catalogue, next);
            ++refits;
            t = next;
        }
    }
    return refits;
}

class RuleBookSweep : public testing::TestWithParam<const char*> {};

TEST_P(RuleBookSweep, EveryStartStaysExactForFourYears) {
    const std::vector<std::string> zones = {
        "Test/Berlin",    "Test/Sydney", "Test/Jerusalem", "Test/Dublin",  "Test/Nuuk",
        "Test/Lord_Howe", "Test/Dated",  "Test/Shift",     "Test/Ramadan", "Test/Rabat"};
    const std::size_t refits = SweepStarts(GetParam(), zones, test::UnixSeconds(2025, 6, 1),
                                           test::UnixSeconds(2030, 6, 1), days(9));
    EXPECT_GT(refits, 200u);
}

INSTANTIATE_TEST_SUITE_P(SlimAndFat, RuleBookSweep,
                         testing::Values(VT_ZONEINFO_SLIM, VT_ZONEINFO_FAT),
                         [](const auto& info) { return info.index == 0 ? "slim" : "fat"; });

// The same sweep on the zones of the installed tzdata whose rules are hardest to tell by
// two dates: this checks the database installed here, as the cross-check does. With
// VTCLOCK_SWEEP_ALL=1 in the environment, every zone of the catalogue (a longer run,
// by hand).
TEST(RuleBookSweepSystem, UnusualZonesOfTheInstalledDatabase) {
    const std::string dir = SystemZoneinfoDir();
    std::vector<std::string> zones;
    const char* all = std::getenv("VTCLOCK_SWEEP_ALL");
    if (all != nullptr && std::string(all) == "1") {
        TZoneInfoRegistry registry(dir, test::kFixtureNow);
        TTimeZoneList catalogue;
        GetTimeZones(registry, catalogue);
        for (const auto& zone : catalogue) {
            zones.push_back(zone->KeyName);
        }
    } else {
        for (const char* name : {"Africa/Casablanca", "Africa/El_Aaiun", "Asia/Jerusalem",
                                 "Asia/Gaza", "Asia/Hebron", "America/Nuuk", "America/Scoresbysund",
                                 "Europe/Dublin", "Australia/Lord_Howe", "Pacific/Chatham"}) {
            if (std::ifstream(dir + "/" + name)) {
                zones.push_back(name);
            }
        }
    }
    if (zones.empty()) {
        GTEST_SKIP() << "no tz database in " << dir;
    }
    const std::size_t refits = SweepStarts(dir, zones, test::UnixSeconds(2025, 1, 1),
                                           test::UnixSeconds(2029, 1, 1), days(13));
    std::printf("%zu zones, %zu refresh intervals checked\n", zones.size(), refits);
}

// A jump of the system clock is just another moment: rules fitted in 1970 give way at
// the first tick after the clock is set, and so do rules fitted in 2035 when it is set
// back, even to years whose transitions the book had let go of since.
TEST(RuleBook, FollowsTheClockWhereverItJumps) {
    for (const auto& [dir, before, after] :
         {std::tuple{VT_ZONEINFO_SLIM, sys_seconds(), test::UnixSeconds(2027, 7, 1)},
          std::tuple{VT_ZONEINFO_SLIM, test::UnixSeconds(2035, 1, 1),
                     test::UnixSeconds(2027, 7, 1)},
          std::tuple{VT_ZONEINFO_FAT, test::UnixSeconds(2035, 1, 1), test::UnixSeconds(1985, 7, 1)},
          std::tuple{VT_ZONEINFO_SLIM, test::UnixSeconds(2026, 1, 1),
                     test::UnixSeconds(1979, 1, 1)}}) {
        SCOPED_TRACE(testing::Message() << dir << ": " << before << " to " << after);
        const std::string path = std::string(dir) + "/Test/Berlin";
        TZoneRuleBook book(dir);
        TTimeZoneList catalogue;
        catalogue.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{"Test/Berlin", "", {}}));
        book.Refresh(catalogue, before);
        book.Refresh(catalogue, after);
        EXPECT_EQ(OffsetShown(catalogue[0]->TZI, after), test::LibcOffsetAt(path, after));
        EXPECT_FALSE(book.Refresh(catalogue, after + 1s)) << "nothing to do a second later";
    }
}

TEST(RuleBook, RunUntilRefitsOnTheWayAndEndsAtTheMomentAsked) {
    auto book = std::make_shared<TZoneRuleBook>(VT_ZONEINFO_SLIM);
    TZoneInfoRegistry registry(book, test::kFixtureNow);
    TTimeZoneList catalogue;
    ASSERT_TRUE(GetTimeZones(registry, catalogue));
    book->Refresh(catalogue, test::kFixtureNow);
    const sys_seconds later = test::UnixSeconds(2030, 1, 15);  // inside a Rabat period
    book->RunUntil(catalogue, later);
    EXPECT_LT(later, book->NextRefit());
    for (const auto& zone : catalogue) {
        if (zone->KeyName != "Test/Broken") {
            EXPECT_EQ(
                OffsetShown(zone->TZI, later),
                test::LibcOffsetAt(std::string(VT_ZONEINFO_SLIM) + "/" + zone->KeyName, later))
                << zone->KeyName;
        }
    }
}

}  // namespace
}  // namespace vt
