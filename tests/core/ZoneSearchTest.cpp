// Finding a zone by what people call it, over a small catalogue and city table.
#include <gtest/gtest.h>

#include <map>

#include "core/search/SearchText.h"
#include "core/search/ZoneSearchIndex.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using namespace std::chrono_literals;

// Winter in the north, so London reads GMT.
constexpr std::chrono::sys_seconds kNow = test::kFixtureNow;

struct FixtureZone {
    const char* name;
    int offsetMinutes;
};

constexpr FixtureZone kZones[] = {
    {"America/Caracas", -240},    {"America/Indiana/Indianapolis", -300},
    {"America/New_York", -300},   {"Asia/Beirut", 120},
    {"Asia/Dubai", 240},          {"Asia/Kolkata", 330},
    {"Asia/Shanghai", 480},       {"Asia/Tokyo", 540},
    {"Australia/Melbourne", 600}, {"Europe/Kyiv", 120},
    {"Europe/London", 0},         {"Europe/Madrid", 60},
    {"Europe/Simferopol", 180},   {"UTC", 0},
};

TTimeZoneList Catalogue() {
    TTimeZoneList zones;
    for (const FixtureZone& zone : kZones) {
        auto info = std::make_unique<TTimeZoneInfo>();
        info->KeyName = zone.name;
        info->TZI.Bias = -zone.offsetMinutes;
        zones.push_back(std::move(info));
    }
    return zones;
}

TZoneSearchSources Sources() {
    TZoneSearchSources sources;
    sources.tzdataZi =
        "R EU 1981 ma - Mar lastSu 1u 1 S\n"
        "L Asia/Kolkata Asia/Calcutta\n"
        "L Europe/Kyiv Europe/Kiev\n"
        "L America/New_York US/Eastern\n";
    sources.zoneTab =
        "# codes\tcoordinates\tzone\tcomment\n"
        "VE\t+1030-06656\tAmerica/Caracas\n"
        "US\t+394606-0860929\tAmerica/Indiana/Indianapolis\tIndiana (most areas)\n"
        "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
        "LB\t+3353+03530\tAsia/Beirut\n"
        "AE\t+2518+05518\tAsia/Dubai\n"
        "IN\t+2232+08822\tAsia/Kolkata\n"
        "CN\t+3114+12128\tAsia/Shanghai\tBeijing Time\n"
        "JP\t+353916+1394441\tAsia/Tokyo\n"
        "AU\t-3749+14458\tAustralia/Melbourne\tVictoria\n"
        "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n"
        "GB\t+513030-0000731\tEurope/London\n"
        "ES\t+4024-00341\tEurope/Madrid\tSpain (mainland)\n"
        "UA\t+4457+03406\tEurope/Simferopol\tCrimea\n";
    sources.iso3166Tab =
        "AE\tUnited Arab Emirates\nAU\tAustralia\nCN\tChina\nES\tSpain\nGB\tBritain (UK)\n"
        "IN\tIndia\nJP\tJapan\nLB\tLebanon\nUA\tUkraine\nUS\tUnited States\nVE\tVenezuela\n";
    sources.cities =
        "# name, zone, people\n"
        "Tokyo\tAsia/Tokyo\t22006300\n"
        "New York\tAmerica/New_York\t19040000\n"
        "Mumbai\tAsia/Kolkata\t15834918\n"
        "Delhi\tAsia/Kolkata\t11779606\n"
        "Beijing\tAsia/Shanghai\t11106000\n"
        "London\tEurope/London\t8567000\n"
        "Osaka\tAsia/Tokyo\t6943206\n"
        "Melbourne\tAustralia/Melbourne\t4170000\n"
        "Barcelona\tEurope/Madrid\t3250797\n"
        "Barcelona\tAmerica/Caracas\t361430\n"
        "Melbourne\tAmerica/New_York\t80000\n"
        "Nowhere\tMars/Olympus\t1000\n";
    sources.abbreviations = {
        {"America/New_York", {{-5h, false, "EST"}, {-4h, true, "EDT"}}},
        {"Asia/Dubai", {{4h, false, "+04"}}},
        {"Asia/Kolkata", {{5h + 30min, false, "IST"}}},
        {"Asia/Tokyo", {{9h, false, "JST"}}},
        {"Europe/London", {{0h, false, "GMT"}, {1h, true, "BST"}}},
        {"Europe/Madrid", {{1h, false, "CET"}, {2h, true, "CEST"}}},
        {"UTC", {{0h, false, "UTC"}}},
    };
    return sources;
}

class ZoneSearchTest : public ::testing::Test {
protected:
    TZoneSearch Build(const std::string& locale) {
        TZoneSearch search = BuildZoneSearch(ZoneNames(zones), Sources(), locale, kNow);
        SetZoneSearchNow(search, zones, kNow);
        return search;
    }

    // What the search lists for `query`: zone names, best first, each with what matched.
    std::vector<std::string> Find(const std::string& query, const std::string& locale = "en_US") {
        auto built = searches.find(locale);
        if (built == searches.end()) {
            built = searches.emplace(locale, Build(locale)).first;
        }
        std::vector<std::string> found;
        for (const TZoneHit& hit : built->second.Find(query)) {
            found.push_back(zones[hit.row]->KeyName + (hit.why.empty() ? "" : " — " + hit.why));
        }
        return found;
    }

    TTimeZoneList zones = Catalogue();
    std::map<std::string, TZoneSearch> searches;
};

using Zones = std::vector<std::string>;

TEST_F(ZoneSearchTest, FindsZonesByWhatPeopleCallThem) {
    struct Case {
        const char* query;
        Zones first;  // the first rows found, in order
    };
    const Case cases[] = {
        // Cities that are no zone's name; the bigger one first.
        {"delhi", {"Asia/Kolkata — Delhi"}},
        {"OSAKA", {"Asia/Tokyo — Osaka"}},
        {"barcelona", {"Europe/Madrid — Barcelona", "America/Caracas — Barcelona"}},
        {"melbourne", {"Australia/Melbourne", "America/New_York — Melbourne"}},
        // Zone names and their parts, old names kept as links, accents and blanks.
        {"new york", {"America/New_York"}},
        {"new_york", {"America/New_York"}},
        {"Kólkata", {"Asia/Kolkata"}},
        {"calcutta", {"Asia/Kolkata — Asia/Calcutta"}},
        {"kiev", {"Europe/Kyiv — Europe/Kiev"}},
        {"us/eastern", {"America/New_York — US/Eastern"}},
        // Countries: an exact name before a word that starts with it.
        {"india", {"Asia/Kolkata — India", "America/Indiana/Indianapolis"}},
        {"uk", {"Europe/London — UK", "Europe/Kyiv — Ukraine"}},
        {"usa", {"America/New_York — USA", "America/Indiana/Indianapolis — USA"}},
        {"uae", {"Asia/Dubai — UAE"}},
        {"united arab", {"Asia/Dubai — United Arab Emirates"}},
        // The database's comments, and a city over a zone that merely looks alike.
        {"beijing", {"Asia/Shanghai — Beijing"}},
        {"crimea", {"Europe/Simferopol — Crimea"}},
        // ICU's English names.
        {"india standard", {"Asia/Kolkata — India Standard Time"}},
        // Abbreviations and offsets of now.
        {"utc", {"UTC"}},
        {"gmt", {"Europe/London — GMT"}},
        {"EST", {"America/New_York — EST"}},
        {"+09", {"Asia/Tokyo — UTC+09:00"}},
        {"UTC+5:30", {"Asia/Kolkata — UTC+05:30"}},
        {"utc+5", {"Asia/Kolkata — UTC+05:30"}},
        {"gmt-4", {"America/Caracas — UTC-04:00"}},
        {"bst", {}},  // London is on GMT now
        {"xyzzy", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const Zones found = Find(c.query);
        const Zones first(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                             found.size(), c.first.size())));
        EXPECT_EQ(first, c.first) << c.query;
        if (c.first.empty()) {
            EXPECT_TRUE(found.empty()) << c.query;
        }
    }
}

TEST_F(ZoneSearchTest, FindsNamesInTheUsersLanguage) {
    EXPECT_EQ(Find("tokio", "de_DE").front(), "Asia/Tokyo — Tokio");
    EXPECT_EQ(Find("vereinigtes königreich", "de_DE.UTF-8").front(),
              "Europe/London — Vereinigtes Königreich");
    EXPECT_EQ(Find("indische", "de_DE").front(), "Asia/Kolkata — Indische Normalzeit");
    EXPECT_EQ(Find("india", "de_DE").front(), "Asia/Kolkata — India") << "English names stay";
    EXPECT_TRUE(Find("tokio").empty()) << "German names only for German";
}

TEST_F(ZoneSearchTest, NowFollowsTheZonesClocks) {
    TZoneSearch search = Build("en");
    const std::size_t london = 10;
    ASSERT_EQ(zones[london]->KeyName, "Europe/London");
    search.SetNow(london, 1h, true);  // summer
    ASSERT_FALSE(search.Find("bst").empty());
    EXPECT_EQ(search.Find("bst").front().row, london);
    EXPECT_EQ(search.Find("utc+1").front().row, london);
    search.ClearNow(london);  // its file became unreadable: no time to match
    EXPECT_TRUE(search.Find("bst").empty());
}

TEST_F(ZoneSearchTest, ReadsTheDatabasesLinksTablesAndAbbreviations) {
    const std::vector<std::string> fixture = {"Test/Berlin", "Test/Kolkata", "Test/Kyiv", "UTC"};
    const TZoneSearchSources sources = ReadZoneSearchSources(VT_ZONEINFO_SLIM, fixture);
    ASSERT_TRUE(sources.abbreviations.count("Test/Berlin"));
    std::vector<std::string> berlin;
    for (const TZoneAbbreviation& type : sources.abbreviations.at("Test/Berlin")) {
        berlin.push_back(type.text);
    }
    EXPECT_NE(std::find(berlin.begin(), berlin.end(), "CEST"), berlin.end());
    EXPECT_NE(std::find(berlin.begin(), berlin.end(), "CET"), berlin.end());
    const TZoneSearch search = BuildZoneSearch(fixture, sources, "en", kNow);
    EXPECT_EQ(search.Find("kiev").front().row, 2U) << "a link of tzdata.zi";
    EXPECT_EQ(search.Find("germany").front().row, 0U) << "zone.tab and iso3166.tab";
}

TEST(SearchText, FoldsCaseAccentsAndBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"Zürich", "zurich"},       {"Łódź", "lodz"},
        {"São_Paulo", "sao paulo"}, {"  Port-au-Prince ", "port au prince"},
        {"Straße", "strasse"},      {"Ærøskøbing", "aeroskobing"},
        {"ΑΘΉΝΑ", "αθηνα"},         {"Asia/Ho_Chi_Minh", "asia/ho chi minh"},
    };
    for (const auto& [text, folded] : cases) {
        EXPECT_EQ(FoldForSearch(text), folded) << text;
    }
}

TEST(SearchText, ReadsOffsetsAsPeopleWriteThem) {
    struct Case {
        const char* text;
        std::optional<int> minutes;
        bool hoursOnly;
    };
    const Case cases[] = {
        {"UTC+5:30", 330, false},       {"+09", 540, true},
        {"+0530", 330, false},          {"gmt-3", -180, true},
        {"utc 2", 120, true},           {"+5:3", 300, true},
        {"UTC-09:30", -570, false},     {"utc", std::nullopt, false},
        {"5", std::nullopt, false},     {"+15", std::nullopt, false},
        {"+5:60", std::nullopt, false}, {"+5x", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<TOffsetQuery> parsed = ParseOffsetQuery(c.text);
        ASSERT_EQ(parsed.has_value(), c.minutes.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->minutes, *c.minutes) << c.text;
            EXPECT_EQ(parsed->hoursOnly, c.hoursOnly) << c.text;
        }
    }
    EXPECT_EQ(OffsetName(330), "UTC+05:30");
    EXPECT_EQ(OffsetName(-570), "UTC-09:30");
    EXPECT_EQ(OffsetName(0), "UTC+00:00");
}

}  // namespace
}  // namespace vt
