// Saved clocks keep their zone by name: the companion file, and finding the name again
// in a zone database that has changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/settings/SavedZoneFinder.h"
#include "core/settings/SavedZoneNames.h"
#include "core/settings/SettingsFile.h"
#include "tests/support/TempDir.h"

namespace vt {
namespace {

// The settings file keeps a clock's zone as a position in the catalogue; the companion adds the
// names and the catalogue's stamp. ReadZoneNames looks up a record's name by the record's content,
// not by its line, so a change to one record leaves the others' names in place.
TEST(SavedZoneNames, EachRecordFindsItsOwnName) {
    // The two "Tokyo office" clocks differ in their zone name alone, which the settings file does
    // not hold. They can be told apart only by order: the first of the equal records takes the
    // first name, the second the next.
    const std::vector<TSavedClock> clocks = {
        {5, true, "Tokyo office", "Asia/Tokyo"},
        {7, false, "", "Europe/Berlin"},
        {9, false, "evil", "../../etc/passwd"},
        {5, true, "Tokyo office", "Asia/Seoul"},
        // as Windows names its zones
        {111, false, "(UTC+09:00) Osaka, Sapporo, Tokyo", "Tokyo Standard Time"},
        {3, false, "", "W. Europe Standard Time"},
        {4, false, "", "Москва (зима)"},
        {6, false, "", "a\\b"}};
    const std::string names = WriteZoneNames(clocks, "cat1");
    // The records must come from the same settings text that ReadZoneNames is given. A "?" before
    // the name stands for zoneUnsure, so one list of strings checks both name and mark.
    auto read = [&](const std::string& settings, const std::string& companion,
                    const char* catalogue) {
        std::vector<TSavedClock> records = ReadSettings(settings);
        ReadZoneNames(companion, settings, records, catalogue);
        std::vector<std::string> found;
        for (const TSavedClock& record : records) {
            found.push_back((record.zoneUnsure ? "?" : "") + record.zoneName);
        }
        return found;
    };
    using Names = std::vector<std::string>;
    const std::string settings = WriteSettings(clocks);
    EXPECT_EQ(read(settings, names, "cat1"),
              (Names{"Asia/Tokyo", "Europe/Berlin", "", "Asia/Seoul", "Tokyo Standard Time",
                     "W. Europe Standard Time", "Москва (зима)", ""}))
        << "a name that is neither a tz zone's nor a registry key's is no name; equal "
           "records keep their order";

    std::string lf = settings;
    // Each pass turns one CRLF into LF, and the loop ends when none is left.
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) {
        lf.replace(at, 2, "\n");
    }
    EXPECT_EQ(read(lf, names, "cat1"), read(settings, names, "cat1"))
        << "line ends converted by an editor";

    // One record edited by hand, one removed, one added: the others keep their names.
    const std::string edited = WriteSettings({{5, true, "Tokyo office"},
                                              {7, false, "Berlin"},
                                              {5, true, "Tokyo office"},
                                              {3, false, "new"}});
    // The third record gets Asia/Seoul although it stood fourth before, being the second of its
    // kind. The Berlin record has a new caption, so it matches nothing and goes by its position,
    // as does the added one.
    EXPECT_EQ(read(edited, names, "cat1"), (Names{"Asia/Tokyo", "", "Asia/Seoul", ""}))
        << "positions of the same catalogue are as good as names";
    // Only records left without a name are marked; a name that was found holds in any catalogue.
    EXPECT_EQ(read(edited, names, "cat2"), (Names{"Asia/Tokyo", "?", "Asia/Seoul", "?"}))
        << "positions of another catalogue are not to be trusted";

    // Written and read under the same stamp, so it is not a change of catalogue that sets these
    // marks.
    std::vector<TSavedClock> unsure = {{4, false, "guess", "Asia/Dubai"}, {6, false, "kept", ""}};
    unsure[0].zoneUnsure = unsure[1].zoneUnsure = true;
    EXPECT_EQ(read(WriteSettings(unsure), WriteZoneNames(unsure, "cat1"), "cat1"),
              (Names{"?Asia/Dubai", "?"}))
        << "the mark stays until the user chooses the zone, with a name or without: a "
           "later catalogue's stamp does not vouch for a position of an earlier one";

    struct Case {
        const char* what;
        std::string companion;
    };
    // A companion that cannot be read costs all the names but no clock, and marks none as unsure.
    // The first case lacks just its last character, so even the smallest cut must be noticed; the
    // second changes the first line alone and leaves the rest valid.
    const std::vector<Case> nameless = {
        {"cut short", names.substr(0, names.size() - 1)},
        {"another format", "vtclock zone names 9\n" + names.substr(names.find('\n') + 1)},
        {"empty", ""},
    };
    for (const Case& c : nameless) {
        EXPECT_EQ(read(settings, c.companion, "cat1"), Names(clocks.size())) << c.what;
    }
}

// The first format named records only beside the very settings file it was written for.
TEST(SavedZoneNames, FirstFormatCompanionsAreStillRead) {
    const std::string settings = WriteSettings({{5, true, "Tokyo office"}, {7, false, ""}});
    // After two head lines the names stand one to a line, in the order of the records. The second
    // line fits the settings text built above, so a change to those clocks, or to what
    // WriteSettings puts out for them, needs a new value here.
    const std::string v1 = "vtclock zone names 1\nc89638910d91f37f\nAsia/Tokyo\nUTC\n";
    std::vector<TSavedClock> records = ReadSettings(settings);
    ReadZoneNames(v1, settings, records, "any");
    EXPECT_EQ(records[0].zoneName, "Asia/Tokyo");
    EXPECT_EQ(records[1].zoneName, "UTC");
    // One caption differs, and that is enough for the first record to lose its name; the newer
    // format would drop only the names of changed records.
    const std::string edited = WriteSettings({{5, true, "Tokyo"}, {7, false, ""}});
    records = ReadSettings(edited);
    ReadZoneNames(v1, edited, records, "any");
    EXPECT_EQ(records[0].zoneName, "") << "beside another file";
}

class SavedZoneFinderTest : public testing::Test {
protected:
    // The order matters, because Find answers with an index into this list: Test/Kyiv is 2.
    void SetUp() override {
        for (const char* name : {"Test/Berlin", "Test/Kolkata", "Test/Kyiv", "UTC"}) {
            zones.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{name, "", {}}));
        }
    }
    TTimeZoneList zones;
};

TEST_F(SavedZoneFinderTest, FollowsTheDatabasesRenames) {
    // VT_ZONEINFO_SLIM comes from the build and names a zone database folder whose tzdata.zi lists
    // the links.
    TSavedZoneFinder finder(zones, VT_ZONEINFO_SLIM);
    EXPECT_EQ(finder.Find("Test/Kolkata"), 1u);
    EXPECT_EQ(finder.Find("Test/Kiev"), 2u) << "tzdata.zi: L Test/Kyiv Test/Kiev";
    EXPECT_EQ(finder.Find("Test/Gone"), std::nullopt);
    EXPECT_EQ(finder.Find("../zone.tab"), std::nullopt);
}

TEST_F(SavedZoneFinderTest, WithoutTheLinkListTheSameFileTells) {
    namespace fs = std::filesystem;
    // This folder gets no tzdata.zi, so the old name can be traced only through the zone files:
    // Test/Kiev leads to the same file as Test/Kyiv.
    const test::TTempDir temp("vtclock-finder");
    const fs::path dir = temp.Path();
    fs::create_directories(dir / "Test");
    fs::copy_file(fs::path(VT_ZONEINFO_SLIM) / "Test/Kyiv", dir / "Test/Kyiv");
    // A relative link target is resolved from the link's own folder, hence "Kyiv" and not
    // "Test/Kyiv".
    fs::create_symlink("Kyiv", dir / "Test/Kiev");
    TSavedZoneFinder finder(zones, dir.string());
    EXPECT_EQ(finder.Find("Test/Kiev"), 2u);
    EXPECT_EQ(TSavedZoneFinder(zones, "").Find("Test/Kiev"), std::nullopt)
        << "a catalogue with no database behind it matches names as they stand";
}

// A settings file written on the other system names its zones as that system does:
// registry keys on Linux, tz names on Windows.
TEST(SavedZoneFinder, FindsAZoneByTheOtherSystemsName) {
    const test::TTempDir temp("vtclock-finder");
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before the finder is made. An "L" line gives the zone first and then its other name.
    std::ofstream(temp.Path() + "/tzdata.zi") << "L Asia/Kolkata Asia/Calcutta\n";
    TTimeZoneList tz;
    for (const char* name : {"Asia/Kolkata", "Europe/Berlin", "UTC"}) {
        tz.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{name, "", {}}));
    }
    TSavedZoneFinder onLinux(tz, temp.Path());
    EXPECT_EQ(onLinux.Find("W. Europe Standard Time"), 1u);
    // Two steps are needed: the registry key leads to Asia/Calcutta, which the catalogue lacks,
    // and the link leads on to Asia/Kolkata at 0.
    EXPECT_EQ(onLinux.Find("India Standard Time"), 0u) << "CLDR's Asia/Calcutta, a link here";
    EXPECT_EQ(onLinux.Find("Mars Standard Time"), std::nullopt);

    TTimeZoneList registry;
    for (const char* key : {"Tokyo Standard Time", "W. Europe Standard Time"}) {
        registry.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{key, "", {}}));
    }
    TSavedZoneFinder onWindows(registry, "");
    // The other way round, with no database folder: Europe/Berlin leads to the key "W. Europe
    // Standard Time", second in this list. A tz name with no key of its own finds nothing.
    EXPECT_EQ(onWindows.Find("Europe/Berlin"), 1u);
    EXPECT_EQ(onWindows.Find("Asia/Tokyo"), 0u);
    EXPECT_EQ(onWindows.Find("Europe/Nowhere"), std::nullopt);
}

}  // namespace
}  // namespace vt
