// Saved clocks keep their zone by name: the companion file, and finding the name again
// in a zone database that has changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/SavedZoneFinder.h"
#include "core/SavedZoneNames.h"
#include "core/SettingsFile.h"

namespace vt {
namespace {

TEST(SavedZoneNames, NamesComeBackOnlyBesideTheirOwnSettingsFile) {
    const std::vector<TSavedClock> clocks = {{5, true, "Tokyo office", "Asia/Tokyo"},
                                             {7, false, "", ""},
                                             {9, false, "evil", "../../etc/passwd"}};
    const std::string settings = WriteSettings(clocks);
    const std::string names = WriteZoneNames(settings, clocks);

    std::vector<TSavedClock> read = ReadSettings(settings);
    ReadZoneNames(names, settings, read);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].zoneName, "Asia/Tokyo");
    EXPECT_EQ(read[1].zoneName, "");
    EXPECT_EQ(read[2].zoneName, "") << "a name that is no safe zone name is no name";

    struct Case {
        const char* what;
        std::string settings;
        std::string names;
    };
    const std::string edited = WriteSettings({{5, true, "Tokyo office!"}, {7}, {9}});
    const std::vector<Case> ignored = {
        {"the settings file was written without them", edited, names},
        {"cut short", settings, names.substr(0, names.size() - 1)},
        {"another format", settings, "vtclock zone names 2\n" + names.substr(names.find('\n') + 1)},
        {"empty", settings, ""},
        {"one name too many", settings, names + "UTC\n"},
    };
    for (const Case& c : ignored) {
        std::vector<TSavedClock> records = ReadSettings(c.settings);
        const std::vector<TSavedClock> before = records;
        ReadZoneNames(c.names, c.settings, records);
        EXPECT_EQ(records, before) << c.what;
    }
}

class SavedZoneFinderTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Test/Berlin", "Test/Kolkata", "Test/Kyiv", "UTC"}) {
            zones.push_back(std::make_unique<TTimeZoneInfo>(TTimeZoneInfo{name, "", {}}));
        }
    }
    TTimeZoneList zones;
};

TEST_F(SavedZoneFinderTest, FollowsTheDatabasesRenames) {
    TSavedZoneFinder finder(zones, VT_ZONEINFO_SLIM);
    EXPECT_EQ(finder.Find("Test/Kolkata"), 1u);
    EXPECT_EQ(finder.Find("Test/Kiev"), 2u) << "tzdata.zi: L Test/Kyiv Test/Kiev";
    EXPECT_EQ(finder.Find("Test/Gone"), std::nullopt);
    EXPECT_EQ(finder.Find("../zone.tab"), std::nullopt);
}

TEST_F(SavedZoneFinderTest, WithoutTheLinkListTheSameFileTells) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "vtclock-finder-test";
    fs::remove_all(dir);
    fs::create_directories(dir / "Test");
    fs::copy_file(fs::path(VT_ZONEINFO_SLIM) / "Test/Kyiv", dir / "Test/Kyiv");
    fs::create_symlink("Kyiv", dir / "Test/Kiev");
    TSavedZoneFinder finder(zones, dir.string());
    EXPECT_EQ(finder.Find("Test/Kiev"), 2u);
    EXPECT_EQ(TSavedZoneFinder(zones, "").Find("Test/Kiev"), std::nullopt)
        << "a catalogue with no database behind it matches names as they stand";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vt
