// Finding a zone by what people call it, over a small catalogue and a table of places
// made by the generator from a sample of the real list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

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
    {"America/Caracas", -240},     {"America/Chicago", -360},
    {"America/Edmonton", -420},    {"America/Indiana/Indianapolis", -300},
    {"America/Los_Angeles", -480}, {"America/New_York", -300},
    {"America/Phoenix", -420},     {"America/Toronto", -300},
    {"America/Vancouver", -480},   {"Asia/Bangkok", 420},
    {"Asia/Beirut", 120},          {"Asia/Dubai", 240},
    {"Asia/Ho_Chi_Minh", 420},     {"Asia/Hong_Kong", 480},
    {"Asia/Jerusalem", 120},       {"Asia/Kolkata", 330},
    {"Asia/Makassar", 480},        {"Asia/Riyadh", 180},
    {"Asia/Seoul", 540},           {"Asia/Shanghai", 480},
    {"Asia/Singapore", 480},       {"Asia/Tokyo", 540},
    {"Australia/Melbourne", 600},  {"Australia/Perth", 480},
    {"Europe/Amsterdam", 60},      {"Europe/Athens", 120},
    {"Europe/Berlin", 60},         {"Europe/Brussels", 60},
    {"Europe/Istanbul", 180},      {"Europe/Kyiv", 120},
    {"Europe/London", 0},          {"Europe/Madrid", 60},
    {"Europe/Moscow", 180},        {"Europe/Paris", 60},
    {"Europe/Rome", 60},           {"Europe/Simferopol", 180},
    {"Pacific/Chatham", 765},      {"UTC", 0},
};

std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
        "UA\t+4457+03406\tEurope/Simferopol\tCrimea\n"
        "NL\t+5222+00454\tEurope/Amsterdam\n"
        "BE\t+5050+00420\tEurope/Brussels\n"
        "DE\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
        "IT\t+4154+01229\tEurope/Rome\n"
        "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n"
        "SA\t+2438+04643\tAsia/Riyadh\n"
        "US\t+332654-1120424\tAmerica/Phoenix\tMST - AZ (except Navajo)\n"
        "US\t+415100-0873900\tAmerica/Chicago\tCentral (most areas)\n"
        "US\t+340308-1181434\tAmerica/Los_Angeles\tPacific\n"
        "CA\t+4339-07923\tAmerica/Toronto\tEastern - ON & QC (most areas)\n"
        "CA\t+4916-12307\tAmerica/Vancouver\tPacific - BC (most areas)\n"
        "CA\t+5333-11328\tAmerica/Edmonton\tMountain - AB\n"
        "TH\t+1345+10031\tAsia/Bangkok\n"
        "VN\t+1045+10640\tAsia/Ho_Chi_Minh\n"
        "HK\t+2217+11409\tAsia/Hong_Kong\n"
        "IL\t+314650+0351326\tAsia/Jerusalem\n"
        "ID\t-0507+11924\tAsia/Makassar\tBorneo (east, south), Sulawesi, Bali\n"
        "KR\t+3733+12658\tAsia/Seoul\n"
        "SG\t+0117+10351\tAsia/Singapore\n"
        "AU\t-3157+11551\tAustralia/Perth\tWestern Australia (most areas)\n"
        "GR\t+3758+02343\tEurope/Athens\n"
        "TR\t+4101+02858\tEurope/Istanbul\n"
        "FR\t+4852+00220\tEurope/Paris\n"
        "NZ\t-4357-17633\tPacific/Chatham\tChatham Islands\n";
    sources.zone1970Tab = "BE,LU,NL\t+5050+00420\tEurope/Brussels\n";
    sources.iso3166Tab =
        "AE\tUnited Arab Emirates\nAU\tAustralia\nBE\tBelgium\nCN\tChina\nDE\tGermany\n"
        "ES\tSpain\nGB\tBritain (UK)\nIN\tIndia\nIT\tItaly\nJP\tJapan\nLB\tLebanon\n"
        "LU\tLuxembourg\nNL\tNetherlands\nRU\tRussia\nSA\tSaudi Arabia\nUA\tUkraine\n"
        "US\tUnited States\nVE\tVenezuela\nCA\tCanada\nTH\tThailand\nVN\tVietnam\n"
        "HK\tHong Kong\nIL\tIsrael\nID\tIndonesia\nKR\tKorea (South)\nSG\tSingapore\n"
        "GR\tGreece\nTR\tTurkey\nFR\tFrance\nNZ\tNew Zealand\n";
    static const auto places = std::make_shared<const TPlaceTable>(FileText(VT_PLACES_FIXTURE));
    sources.places = places;
    sources.abbreviations = {
        {"America/New_York", {{-5h, false, "EST"}, {-4h, true, "EDT"}}},
        {"Asia/Dubai", {{4h, false, "+04"}}},
        {"Asia/Kolkata", {{5h + 30min, false, "IST"}}},
        {"Asia/Tokyo", {{9h, false, "JST"}}},
        {"Europe/London", {{0h, false, "GMT"}, {1h, true, "BST"}}},
        {"Europe/Madrid", {{1h, false, "CET"}, {2h, true, "CEST"}}},
        {"UTC", {{0h, false, "UTC"}}},
    };
    sources.seasons = {{"America/New_York", {"EST", "EDT"}},
                       {"Asia/Dubai", {"+04"}},
                       {"Europe/Berlin", {"CET", "CEST"}},
                       {"Europe/London", {"GMT", "BST"}},
                       {"Europe/Madrid", {"CET", "CEST"}}};
    return sources;
}

class ZoneSearchTest : public ::testing::Test {
protected:
    TZoneSearch Build(const std::string& locale) {
        TZoneSearch search = BuildZoneSearch(ZoneNames(zones), Sources(), locale, kNow);
        SetZoneSearchNow(search, zones, kNow);
        return search;
    }

    // The first rows the search lists for `query` are `first`; none at all where
    // `first` is empty.
    void ExpectFirst(const std::string& query, const std::vector<std::string>& first,
                     const std::string& locale = "en_US") {
        const std::vector<std::string> found = Find(query, locale);
        const auto shown = static_cast<std::ptrdiff_t>(std::min(found.size(), first.size()));
        EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + shown), first) << query;
        if (first.empty()) {
            EXPECT_TRUE(found.empty()) << query << ": " << (found.empty() ? "" : found.front());
        }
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
        {"kiev", {"Europe/Kyiv — Kiev"}},
        {"europe/kiev", {"Europe/Kyiv — Europe/Kiev"}},
        {"us/eastern", {"America/New_York — US/Eastern"}},
        // Countries: an exact name before a word that starts with it.
        {"india", {"Asia/Kolkata — India", "America/Indiana/Indianapolis"}},
        {"uk", {"Europe/London — UK", "Europe/Kyiv — Ukraine"}},
        {"usa", {"America/New_York — USA", "America/Los_Angeles — USA"}},
        {"uae", {"Asia/Dubai — UAE"}},
        {"united arab", {"Asia/Dubai — United Arab Emirates"}},
        // The database's comments, and a city over a zone that merely looks alike.
        {"beijing", {"Asia/Shanghai — Beijing"}},
        {"crimea", {"Europe/Simferopol — Crimea"}},
        // A country's own zone before the zone that only keeps its clocks too.
        {"holland", {"Europe/Amsterdam — Holland", "Europe/Brussels — Holland"}},
        // Nicknames and old names, spellings and punctuation.
        {"nyc", {"America/New_York — NYC"}},
        {"bombay", {"Asia/Kolkata — Bombay"}},
        {"peking", {"Asia/Shanghai — Peking"}},
        {"st petersburg", {"Europe/Moscow — St Petersburg", "America/New_York — St. Petersburg"}},
        {"saint petersburg", {"Europe/Moscow — Saint Petersburg"}},
        {"St.Petersburg", {"Europe/Moscow — St Petersburg"}},
        {"muenchen", {"Europe/Berlin — München"}},
        {"münchen", {"Europe/Berlin — München"}},
        // The user's own language and script; scripts without spaces inside words.
        {"Neu-Delhi", {"Asia/Kolkata — Neu-Delhi"}},
        {"mailand", {"Europe/Rome — Mailand"}},
        {"Pékin", {"Asia/Shanghai — Pekin"}},
        {"北京", {"Asia/Shanghai — 北京"}},
        {"大阪", {"Asia/Tokyo — 大阪"}},
        {"京", {"Asia/Shanghai — 北京", "Asia/Tokyo — 东京"}},
        {"Санкт-Петербург", {"Europe/Moscow — Санкт Петербург"}},
        {"пекин", {"Asia/Shanghai — Пекин"}},
        {"مكة", {"Asia/Riyadh — مكة"}},
        {"ＴＯＫＹＯ", {"Asia/Tokyo"}},
        // An airport code below a real name.
        {"muc", {"Europe/Berlin — MUC"}},
        // ICU's English names.
        {"india standard", {"Asia/Kolkata — India Standard Time"}},
        // Abbreviations and offsets of now.
        {"utc", {"UTC"}},
        {"gmt", {"Europe/London — GMT"}},
        {"EST", {"America/New_York — EST"}},
        {"+09", {"Asia/Seoul — UTC+09:00", "Asia/Tokyo — UTC+09:00"}},
        {"UTC+5:30", {"Asia/Kolkata — UTC+05:30"}},
        {"utc+5", {"Asia/Kolkata — UTC+05:30"}},
        {"gmt-4", {"America/Caracas — UTC-04:00"}},
        // The rules' abbreviations in either season, after places: London is on GMT.
        {"bst", {"Europe/London — BST"}},
        {"cest", {"Europe/Berlin — CEST", "Europe/Madrid — CEST", "Europe/London — Leicester"}},
        {"xyzzy", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        ExpectFirst(c.query, c.first);
    }
}

// What people type besides a place's name: its airport's code, its region, its country
// in any language, a region or country after the name to tell places apart. Which
// kind of name it is ranks before how many people live there.
TEST_F(ZoneSearchTest, FindsCodesRegionsCountriesAndNarrowsByThem) {
    struct Case {
        const char* query;
        const char* locale;
        Zones first;
    };
    const Case cases[] = {
        // A whole airport code, the place it serves; before a name that only starts so,
        // and before another place's other name; the zone's abbreviation before it.
        {"JFK", "en_US", {"America/New_York — JFK"}},
        {"lhr", "en_US", {"Europe/London — LHR"}},
        {"ORD", "en_US", {"America/Chicago — ORD"}},
        {"NRT", "en_US", {"Asia/Tokyo — NRT"}},
        {"cdg", "en_US", {"Europe/Paris — CDG"}},
        {"YYZ", "en_US", {"America/Toronto — YYZ"}},
        {"IST", "en_US", {"Asia/Kolkata — IST", "Europe/Istanbul — IST"}},
        {"MEZ", "de_DE", {"Europe/Berlin — MEZ"}},  // the language's own abbreviation
        // First-level regions, by the zone of their biggest place, in other languages too.
        {"British Columbia", "en_US", {"America/Vancouver — British Columbia"}},
        {"alberta", "en_US", {"America/Edmonton — Alberta"}},
        {"Sicilia", "it_IT", {"Europe/Rome — Sicilia"}},
        {"Bali", "en_US", {"Asia/Makassar — Bali"}},
        {"ontario", "en_US", {"America/Toronto — Ontario", "America/Los_Angeles — Ontario"}},
        {"valencia", "en_US", {"Europe/Madrid — Valencia", "America/Caracas — Valencia"}},
        // A place's own name before another's other name; the zone's own city first.
        {"victoria",
         "en_US",
         {"Australia/Melbourne — Victoria", "America/Vancouver — Victoria",
          "Asia/Hong_Kong — Victoria"}},
        {"Ronda", "es_ES", {"Europe/Madrid — Ronda", "Europe/London — Ronda"}},
        {"chatham", "en_US", {"Pacific/Chatham", "Europe/London — Chatham"}},
        {"perth", "en_US", {"Australia/Perth", "Europe/London — Perth"}},
        // Countries as their own languages write them, whatever the user's.
        {"Türkiye", "en_US", {"Europe/Istanbul — Türkiye"}},
        {"almanya", "en_US", {"Europe/Berlin — Almanya"}},
        {"Ελλάδα", "de_DE", {"Europe/Athens — Ελλάδα"}},
        {"한국", "en_US", {"Asia/Seoul — 한국"}},
        {"ไทย", "en_US", {"Asia/Bangkok — ไทย"}},
        {"ประเทศไทย", "en_US", {"Asia/Bangkok — ประเทศไทย"}},    // with the word for country
        {"Việt Nam", "en_US", {"Asia/Ho_Chi_Minh — Viêt Nam"}},  // a spelling of its own
        {"भारत", "en_US", {"Asia/Kolkata — भारत"}},
        {"ישראל", "en_US", {"Asia/Jerusalem — ישראל"}},
        {"Nederland", "en_US", {"Europe/Amsterdam — Nederland", "America/Chicago — Nederland"}},
        // A region or country after the place narrows to it.
        {"Valencia Spain", "en_US", {"Europe/Madrid — Valencia, Spain"}},
        {"valencia venezuela", "en_US", {"America/Caracas — Valencia, Venezuela"}},
        {"Portland Oregon", "en_US", {"America/Los_Angeles — Portland, Oregon"}},
        {"Portland Maine", "en_US", {"America/New_York — Portland, Maine"}},
        {"Perth Scotland", "en_US", {"Europe/London — Perth, Scotland"}},
        {"Paris Texas", "en_US", {"America/Chicago — Paris, Texas"}},
        {"Paris Frankreich", "de_DE", {"Europe/Paris — Paris, Frankreich"}},
        {"Portland Spain", "en_US", {}},
    };
    for (const Case& c : cases) {
        ExpectFirst(c.query, c.first, c.locale);
    }
}

// A name a slip or two away, where what was typed finds little as it is: one edit in 4
// to 7 letters, two from 8 (a swap of neighbours is one), in every script; after every
// name that holds the text as typed.
TEST_F(ZoneSearchTest, FindsAMisspeltNameWhereLittleElseMatches) {
    struct Case {
        const char* query;
        Zones first;
    };
    const Case cases[] = {
        {"Amsterdm", {"Europe/Amsterdam"}},
        {"Torkyo", {"Asia/Tokyo"}},
        {"Pheonix", {"America/Phoenix"}},
        {"Shangai", {"Asia/Shanghai — Shangai"}},  // a spelling the table knows: exact
        {"Melborne", {"Australia/Melbourne"}},
        {"Beijng", {"Asia/Shanghai — Beijing"}},
        {"Jeruselem", {"Asia/Jerusalem"}},
        {"Москваа", {"Europe/Moscow — Москва"}},
        {"Indianapolsi", {"America/Indiana/Indianapolis"}},
        {"Tokoy", {"Asia/Tokyo"}},
        // Too short to guess at, or too far off.
        {"Tky", {}},
        {"Amstrdm", {}},
        {"Londonderryxx", {}},
    };
    for (const Case& c : cases) {
        ExpectFirst(c.query, c.first);
    }
    // Where the text as typed finds names, those come first: "rome" is Rome, not a near
    // "roma" or "home".
    EXPECT_EQ(Find("rome").front(), "Europe/Rome");
}

TEST(SearchText, CountsSlipsAsEditsOfLetters) {
    struct Case {
        const char* name;
        const char* wanted;
        bool near;
    };
    for (const Case& c :
         {Case{"amsterdam", "amsterdm", true}, Case{"amsterdam", "amstredam", true},
          Case{"amsterdam", "amsetrdma", true}, Case{"amsterdam", "amstrdm", false},
          Case{"москва", "моксва", true}, Case{"москва", "мсква", true},
          Case{"tokyo", "tokyo", true}, Case{"rome", "rom", false},
          Case{"philippines", "phillipines", true}, Case{"cincinnati", "cincinatti", true},
          Case{"los angeles", "los angles", true}, Case{"buenos aires", "buenos aries", true}}) {
        EXPECT_EQ(NearSpelling(c.name, SpellingOf(c.wanted)), c.near) << c.name << " " << c.wanted;
    }
}

TEST_F(ZoneSearchTest, FindsNamesInTheUsersLanguage) {
    EXPECT_EQ(Find("tokio", "de_DE").front(), "Asia/Tokyo — Tokio");
    EXPECT_EQ(Find("vereinigtes königreich", "de_DE.UTF-8").front(),
              "Europe/London — Vereinigtes Königreich");
    EXPECT_EQ(Find("indische", "de_DE").front(), "Asia/Kolkata — Indische Normalzeit");
    EXPECT_EQ(Find("india", "de_DE").front(), "Asia/Kolkata — India") << "English names stay";
    EXPECT_TRUE(Find("indische").empty()) << "ICU's German names only for German";
}

TEST_F(ZoneSearchTest, NowFollowsTheZonesClocks) {
    TZoneSearch search = Build("en");
    const auto london = static_cast<std::size_t>(
        std::find_if(zones.begin(), zones.end(),
                     [](const auto& zone) { return zone->KeyName == "Europe/London"; }) -
        zones.begin());
    search.SetNow(london, 1h, true);  // summer
    ASSERT_FALSE(search.Find("bst").empty());
    EXPECT_EQ(search.Find("bst").front().row, london);
    EXPECT_EQ(search.Find("utc+1").front().row, london);
    search.ClearNow(london);  // its file became unreadable: no time to match
    EXPECT_TRUE(search.Find("utc+1").empty() || search.Find("utc+1").front().row != london);
}

// The registry names its zones by key and shows the places they are kept in.
TEST(ZoneSearchDisplayNames, FindTheirPlaces) {
    TZoneSearchSources sources;
    sources.displayNames = {"(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna",
                            "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi", "Coordinated"};
    const TZoneSearch search = BuildZoneSearch(
        {"W. Europe Standard Time", "India Standard Time", "UTC"}, sources, "en", kNow);
    const auto first = [&](const char* query) {
        const std::vector<TZoneHit> hits = search.Find(query);
        return hits.empty() ? std::string() : std::to_string(hits[0].row) + " " + hits[0].why;
    };
    EXPECT_EQ(first("bern"), "0 Bern");
    EXPECT_EQ(first("new delhi"), "1 New Delhi");
    EXPECT_EQ(first("coordinated"), "2 Coordinated") << "a name that lists no offset";
    EXPECT_EQ(first("utc+01"), "") << "the offset in the name is no place";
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
        {"Zürich", "zurich"},
        {"Łódź", "lodz"},
        {"São_Paulo", "sao paulo"},
        {"  Port-au-Prince ", "port au prince"},
        {"Straße", "strasse"},
        {"Ærøskøbing", "aeroskobing"},
        {"ΑΘΉΝΑ", "αθηνα"},
        {"Asia/Ho_Chi_Minh", "asia/ho chi minh"},
        {"St.-Petersburg", "st petersburg"},
        {"N'Djamena", "ndjamena"},
        {"Pei-p’ing", "pei ping"},
        {"Ｏｓａｋａ", "osaka"},
    };
    for (const auto& [text, folded] : cases) {
        EXPECT_EQ(FoldForSearch(text), folded) << text;
    }
    EXPECT_EQ(FoldGermanSpelling("Zürich"), "zuerich");
    EXPECT_EQ(FoldGermanSpelling("Österreich"), "oesterreich");
    EXPECT_EQ(FoldGermanSpelling("Zurich"), "") << "nothing to spell";
}

// The generator folds the table's names so that the program need not; every folded form
// it wrote must be the program's own, or a name would be found by no typing at all.
TEST(PlaceTable, TheTablesFoldingIsTheProgramsOwn) {
    const std::string table = FileText(VT_PLACES_TABLE);
    ASSERT_GT(table.size(), 1'000'000U);
    std::size_t names = 0;
    std::vector<std::string> wrong;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, field, '\t');  // zone
        std::getline(fields, field, '\t');  // people
        std::getline(fields, field, '\t');  // where
        while (std::getline(fields, field, '\t')) {
            ++names;
            const std::size_t bar = field.find('|');
            const std::string shown = field.substr(0, bar);
            std::string folded = field.substr(bar == std::string::npos ? field.size() : bar + 1);
            if (bar == std::string::npos) {
                std::transform(shown.begin(), shown.end(), std::back_inserter(folded), [](char c) {
                    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                });
            }
            if (FoldForSearch(shown) != folded && FoldGermanSpelling(shown) != folded &&
                wrong.size() < 10) {
                wrong.push_back(field + " folds to " + FoldForSearch(shown));
            }
        }
    }
    EXPECT_GT(names, 100'000U);
    EXPECT_EQ(wrong, std::vector<std::string>());
}

TEST(PlaceTable, SkipsWhatIsNoPlaceAndKeepsNamesWithTheirFoldedForms) {
    const TPlaceTable table(
        "# comment\n"
        "Europe/Berlin\t1000\tDE.02\tMünchen|munchen\tMUC\tMunich\n"
        "\n"
        "Europe/Berlin\tmany\tDE.02\tNowhere\n"  // no number of people
        "Europe/Berlin\t5\tDE.02\n"              // no names
        "\t5\tDE.02\tNoZone\n"
        "Asia/Tokyo\t900\tJP.40\t東京\t||\tTokyo");  // an empty folded form, no last newline
    ASSERT_EQ(table.Places(), 2U);
    EXPECT_EQ(table.Zones(), (std::vector<std::string>{"Europe/Berlin", "Asia/Tokyo"}));
    EXPECT_EQ(table.ZoneOf(1), 1U);
    EXPECT_EQ(table.PeopleOf(0), 1000);
    std::vector<std::pair<std::size_t, std::string>> found;
    const auto find = [&](std::string_view wanted) {
        found.clear();
        table.Find(
            wanted, [](std::size_t) { return TMatch::Inside; },
            [&](std::size_t place, const TPlaceMatch& match) {
                const char* const kinds[] = {"", " code", " other"};
                found.emplace_back(place, std::string(match.shown) +
                                              kinds[static_cast<int>(match.name)] + " " +
                                              std::to_string(static_cast<int>(match.match)));
            });
        return found;
    };
    using Found = std::vector<std::pair<std::size_t, std::string>>;
    EXPECT_EQ(find("mun"), (Found{{0, "München 1"}})) << "the first of equal names";
    EXPECT_EQ(find("muc"), (Found{{0, "MUC code 0"}}));
    EXPECT_EQ(find("munich"), (Found{{0, "Munich other 0"}}));
    EXPECT_EQ(find("京"), (Found{{1, "東京 2"}}));
    EXPECT_EQ(find("tokyo"), (Found{{1, "Tokyo other 0"}})) << "names after an empty one line up";
    EXPECT_EQ(find("o"), (Found{{1, "Tokyo other 2"}})) << "inside a word";
    EXPECT_TRUE(find("h\tm").empty());
}

// A letter cut short by the end of the text still counts one, and no more is read.
TEST(SearchText, ShapeIsFirstLetterAndLength) {
    EXPECT_EQ(ShapeOf("oslo"), (TNameShape{U'o', 4}));
    EXPECT_EQ(ShapeOf("東京"), (TNameShape{U'東', 2}));
    EXPECT_EQ(ShapeOf("a\xC3"), (TNameShape{U'a', 2}));
    EXPECT_EQ(ShapeOf("\xE6\x9D").letters, 1U);
    EXPECT_EQ(ShapeOf(""), (TNameShape{0, 0}));
}

// Whole names and names a slip away are looked up by their first letter and length:
// letters of any script, and names longer than the index counts, are found as well.
TEST(PlaceTable, FindsWholeAndNearNamesByTheirShape) {
    const std::string longName(300, 'x');
    const TPlaceTable table(
        "Europe/Oslo\t10\tNO.12\tOslo\tÅsgårdstrand|asgardstrand\n"
        "Europe/Oslo\t9\tNO.12\tOsloby\tOsl\n"
        "Asia/Tokyo\t8\tJP.40\t東京\tTokio\n"
        "Asia/Tokyo\t7\tJP.40\tTokyo\t" +
        longName + "\n" + "Asia/Tokyo\t6\tJP.40\t" + longName + "y\n");
    std::vector<std::string> found;
    const TPlaceTable::TFound tell = [&](std::size_t place, const TPlaceMatch& match) {
        found.push_back(std::to_string(place) + " " + std::string(match.shown));
    };
    const auto exact = [&](std::string_view wanted) {
        found.clear();
        // Only whole names help: the search reads no more than the zones' first places.
        table.Find(
            wanted, [](std::size_t) { return TMatch::Exact; }, tell);
        return found;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(exact("oslo"), (Names{"0 Oslo"}));
    EXPECT_EQ(exact("osl"), (Names{"1 Osl"})) << "past the zone's first place";
    EXPECT_EQ(exact("東京"), (Names{"2 東京"}));
    EXPECT_EQ(exact(longName), (Names{"3 " + longName})) << "not the 301 letters' name";
    EXPECT_EQ(exact("asgard"), Names{});

    const auto near = [&](std::string_view wanted) {
        found.clear();
        table.FindNear(SpellingOf(wanted), tell);
        return found;
    };
    EXPECT_EQ(near("olso"), (Names{"0 Oslo"})) << "two letters swapped";
    EXPECT_EQ(near("osllo"), (Names{"0 Oslo"})) << "a letter more: another length";
    EXPECT_EQ(near("tokxo"), (Names{"2 Tokio", "3 Tokyo"})) << "in the table's order";
    EXPECT_EQ(near("asgardstarnd"), (Names{"0 Åsgårdstrand"}));
    EXPECT_EQ(near("sogardstrand"), Names{}) << "the first letter as typed";
}

// Regions and countries are lines of the table too; a country's covers its regions'
// places and lines, a region's only its own places.
TEST(PlaceTable, KnowsWhichAreaAPlaceIsIn) {
    const TPlaceTable table(
        "America/Los_Angeles\t3000\t@US.OR\tOregon\n"
        "America/Los_Angeles\t2000\tUS.OR\tPortland\n"
        "America/New_York\t60\tUS.ME\tPortland\n"
        "America/New_York\t10\tUSA.ME\tPortland\n"  // another country's code
        "-\t0\t@US\tUnited States\tEstados Unidos\tOregon\n");
    ASSERT_EQ(table.Places(), 5U);
    EXPECT_TRUE(table.IsRegion(0));
    EXPECT_TRUE(table.IsCountry(4));
    EXPECT_FALSE(table.IsRegion(1) || table.IsCountry(1));
    EXPECT_EQ(table.WhereOf(2), "US.ME");
    const auto in = [&](std::size_t area) {
        std::vector<std::size_t> places;
        for (std::size_t place = 0; place < table.Places(); ++place) {
            if (table.IsIn(place, area)) {
                places.push_back(place);
            }
        }
        return places;
    };
    EXPECT_EQ(in(0), (std::vector<std::size_t>{1}));
    EXPECT_EQ(in(4), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(in(1).empty()) << "a place covers nothing";
    EXPECT_EQ(table.AreasNamed("oregon"), (std::vector<std::size_t>{0, 4}));
    EXPECT_EQ(table.AreasNamed("estados unidos"), (std::vector<std::size_t>{4}));
    EXPECT_TRUE(table.AreasNamed("portland").empty()) << "places are no areas";
    EXPECT_TRUE(table.AreasNamed("estados").empty()) << "only a whole name";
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
