// The window on a real tz database: saved clocks keep their zone across updates of the
// database, and the rules stay exact as the clock moves and the database changes.
#include <filesystem>
#include <fstream>
#include <future>

#include "FormFixture.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

class ZoneKeeping : public test::FormTest {
protected:
    // A copy of the fixture database whose zone.tab lists `zones` (name, country).
    std::string Database(const std::string& name, const std::vector<std::string>& zones) {
        const fs::path tree = fs::path(dir) / name;
        fs::copy(VT_ZONEINFO_SLIM, tree, fs::copy_options::recursive);
        // The copy loses the link between the old and the new name; a real database has it.
        fs::remove(tree / "Test/Kiev");
        fs::create_symlink("Kyiv", tree / "Test/Kiev");
        std::ofstream table(tree / "zone.tab", std::ios::trunc);
        for (const std::string& zone : zones) {
            table << "XX\t+0000+00000\t" << zone << "\n";
        }
        return tree.string();
    }
    static int IndexOf(const TClockForm& form, const std::string& zone) {
        for (std::size_t i = 0; i < form.TimeZones().size(); ++i) {
            if (form.TimeZones()[i]->KeyName == zone) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << zone << " is not in the catalogue";
        return 0;
    }
    // Adds a clock and gives it a zone and an alias as the selection dialog would.
    static TMyQorClock* AddClock(TClockForm& form, const std::string& zone, const QString& alias) {
        form.AddItemClick(&form);
        TMyQorClock* clock = form.Row().Clocks().back();
        const int index = IndexOf(form, zone);
        clock->LocalTime = false;
        clock->FTimeZone = form.TimeZones()[index]->TZI;
        clock->Hint = alias;
        clock->Tag = index;
        clock->UpdateTime();
        return clock;
    }
};

TEST_F(ZoneKeeping, SavedClocksKeepTheirZoneWhenTheDatabaseGainsLosesOrRenamesZones) {
    // Before the update: no Test/Dated yet, Kyiv still under its old name.
    const std::string before = Database(
        "before", {"Test/Berlin", "Test/Kiev", "Test/Kolkata", "Test/Shift", "Test/Sydney"});
    auto form = StartOn(before);
    AddClock(*form, "Test/Kolkata", QStringLiteral("Mumbai desk"))->AM_PM = true;
    AddClock(*form, "Test/Kiev", QStringLiteral("Kyiv team"));
    AddClock(*form, "Test/Shift", QStringLiteral("gone"));
    form->close();

    // After: Test/Dated added before both, Test/Kiev renamed, Test/Shift withdrawn.
    const std::string after = Database(
        "after", {"Test/Berlin", "Test/Dated", "Test/Kolkata", "Test/Kyiv", "Test/Sydney"});
    form = StartOn(after);
    ASSERT_EQ(form->Row().Clocks().size(), 3u);
    TMyQorClock* mumbai = form->Row().Clocks().at(0);
    TMyQorClock* kyiv = form->Row().Clocks().at(1);
    EXPECT_EQ(form->Row().Clocks().at(2)->Caption(), u"--:--")
        << "shown where it was, as unavailable";
    EXPECT_TRUE(form->Row().Clocks().at(2)->Unavailable().contains(u"Test/Shift"));
    EXPECT_EQ(mumbai->Tag, IndexOf(*form, "Test/Kolkata"));
    EXPECT_EQ(mumbai->Hint, u"Mumbai desk");
    EXPECT_TRUE(mumbai->AM_PM);
    EXPECT_EQ(mumbai->Caption(), u"5:35 PM");
    EXPECT_EQ(kyiv->Tag, IndexOf(*form, "Test/Kyiv"));
    EXPECT_EQ(kyiv->Caption(), u"15:05");
    form->close();
    // Saved back by their new positions; the withdrawn zone's clock stays in the file.
    EXPECT_EQ(FileBytes(), "2\r\nT\r\nMumbai desk\r\n3\r\nF\r\nKyiv team\r\n3\r\nF\r\ngone\r\n");

    // Once the zone is back, so is its clock; the renamed zone is found by its file.
    form = StartOn(before);
    ASSERT_EQ(form->Row().Clocks().size(), 3u);
    EXPECT_EQ(form->Row().Clocks().at(2)->Tag, IndexOf(*form, "Test/Shift"));
    EXPECT_EQ(form->Row().Clocks().at(1)->Tag, IndexOf(*form, "Test/Kiev"));
}

// Records past the ones a window shows are written back as they were, and keep their zone
// by its name through an update of the database, as the shown ones do.
TEST_F(ZoneKeeping, RecordsKeptAsideKeepTheirZoneThroughAnUpdate) {
    const std::string before =
        Database("before", {"Test/Berlin", "Test/Kolkata", "Test/Kyiv", "Test/Sydney"});
    const std::string after = Database(
        "after", {"Test/Berlin", "Test/Dated", "Test/Kolkata", "Test/Kyiv", "Test/Sydney"});
    std::string file;
    for (std::size_t i = 0; i < kMostClocks; ++i) {
        file += "0\r\nF\r\nfiller\r\n";
    }
    // Written by hand, or by a version that kept no zone names: positions alone.
    auto form = StartOn(before);
    const int kolkata = IndexOf(*form, "Test/Kolkata");
    form.reset();
    std::ofstream(SettingsPath(), std::ios::binary)
        << file + std::to_string(kolkata) + "\r\nF\r\nkept aside\r\n";

    form = StartOn(before);  // a change and its save, before the update
    RightClick(*form, form->Row().Clocks().front());
    form->FormatItem->trigger();
    form->close();
    form = StartOn(after);  // one removed after it: the kept record comes into view
    RightClick(*form, form->Row().Clocks().front());
    form->RemoveItem->trigger();
    form->close();

    form = StartOn(after);
    ASSERT_EQ(form->Row().Clocks().size(), kMostClocks);
    EXPECT_EQ(form->Row().Clocks().back()->Hint, u"kept aside");
    EXPECT_EQ(form->Row().Clocks().back()->Tag, IndexOf(*form, "Test/Kolkata"));
    for (const std::string& message : messages) {
        EXPECT_EQ(message.find("could not be matched"), std::string::npos) << message;
    }
}

TEST_F(ZoneKeeping, RulesFollowTheClockWhereverItIsSet) {
    auto form = StartOn(VT_ZONEINFO_SLIM);  // started 2026-07-01 12:05:09 UTC
    TMyQorClock* rabat = AddClock(*form, "Test/Rabat", QStringLiteral("Rabat"));
    EXPECT_EQ(rabat->Caption(), u"13:05");
    struct Step {
        const char* what;
        SYSTEMTIME utc;
        const char16_t* shown;
    };
    const Step steps[] = {
        {"years later, inside a Ramadan period", test::At(2030, 1, 15, 9, 30), u"09:30"},
        {"after it", test::At(2030, 3, 1, 9, 30), u"10:30"},
        {"set back to an earlier period", test::At(2027, 2, 10, 9, 30), u"09:30"},
        {"set back to 1970", test::At(1970, 1, 1, 9, 30), u"10:30"},
        {"set right again", test::At(2028, 2, 1, 9, 30), u"09:30"},
    };
    for (const Step& step : steps) {
        clock.SetUtc(step.utc);
        form->MainTimerTimer(form->MainTimer);
        EXPECT_EQ(rabat->Caption(), step.shown) << step.what;
    }
    EXPECT_EQ(rabat->Hint, u"Rabat");
    EXPECT_EQ(rabat->Tag, IndexOf(*form, "Test/Rabat"));
}

TEST_F(ZoneKeeping, ACatalogueReadAheadOnAnotherThreadIsBroughtToTheClocksMoment) {
    const std::string tree = Database("ahead", {"Test/Berlin", "Test/Rabat"});
    {
        auto form = StartOn(tree);
        AddClock(*form, "Test/Rabat", QStringLiteral("Rabat"));
        form->close();
    }
    // Read as of 2026; the window starts years later, inside a Ramadan period.
    clock.SetUtc(test::At(2030, 1, 15, 9, 30));
    TClockFormSetup setup;
    setup.settingsPath = QString::fromStdString(SettingsPath());
    setup.environment = Environment();
    setup.catalogue = std::async(std::launch::async, [tree] {
        return ReadZoneCatalogue(tree, test::UnixSeconds(2026, 7, 1));
    });
    TClockForm form(std::move(setup));
    ASSERT_EQ(form.Row().Clocks().size(), 1u);
    EXPECT_EQ(form.Row().Clocks().front()->Caption(), u"09:30");
    EXPECT_EQ(form.TimeZones().size(), 3u);  // and UTC
}

TEST_F(ZoneKeeping, AnUpdateBetweenTheReadAheadAndTheWatchIsCaughtUp) {
    const std::string tree = Database("raced", {"Test/Kolkata", "Test/Sydney"});
    {
        auto form = StartOn(tree);
        AddClock(*form, "Test/Kolkata", QStringLiteral("desk"));
        form->close();
    }
    const auto lastYear = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const char* folder : {"", "Test"}) {
        fs::last_write_time(fs::path(tree) / folder, lastYear);
    }
    TClockFormSetup setup;
    setup.settingsPath = QString::fromStdString(SettingsPath());
    setup.environment = Environment();
    setup.catalogue = std::async(std::launch::deferred, [tree, now = NowUnixSeconds(clock)] {
        return ReadZoneCatalogue(tree, now);
    });
    setup.catalogue.wait();
    fs::copy_file(fs::path(tree) / "Test/Sydney", fs::path(tree) / "Test/.Kolkata.new");
    fs::rename(fs::path(tree) / "Test/.Kolkata.new", fs::path(tree) / "Test/Kolkata");
    TClockForm form(std::move(setup));
    ASSERT_EQ(form.Row().Clocks().size(), 1u);
    EXPECT_EQ(form.Row().Clocks().front()->Caption(), u"22:05")
        << "Sydney's rules under the old name";
}

TEST_F(ZoneKeeping, ADatabaseUpdateOnDiskReachesTheClocksWithinSeconds) {
    const std::string tree = Database("live", {"Test/Kolkata", "Test/Sydney"});
    auto form = StartOn(tree);
    TMyQorClock* clock = AddClock(*form, "Test/Kolkata", QStringLiteral("desk"));
    ASSERT_EQ(clock->Caption(), u"17:35");

    // As a package update does: the new file beside the old, renamed over it.
    fs::copy_file(fs::path(tree) / "Test/Sydney", fs::path(tree) / "Test/.Kolkata.new");
    fs::rename(fs::path(tree) / "Test/.Kolkata.new", fs::path(tree) / "Test/Kolkata");
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock->Caption() == u"22:05"; }, 5000))
        << "Sydney's rules under the old name";
    EXPECT_EQ(clock->Hint, u"desk");
    EXPECT_EQ(form->TimeZones()[clock->Tag]->KeyName, "Test/Kolkata");
}

// A database put in place whole (the old folder moved aside, the new one renamed to its
// name), then a sub-folder swapped, then a file renamed inside the new folder: each is
// seen, though the folders watched at start are gone.
TEST_F(ZoneKeeping, ReplacedFoldersAreWatchedAnew) {
    const fs::path tree = Database("swapped", {"Test/Kolkata", "Test/Sydney"});
    auto form = StartOn(tree.string());
    TMyQorClock* clock = AddClock(*form, "Test/Kolkata", QStringLiteral("desk"));
    ASSERT_EQ(clock->Caption(), u"17:35");
    const auto shows = [&](const char16_t* text) {
        return QTest::qWaitFor([&] { return clock->Caption() == text; }, 5000);
    };

    const fs::path staged = fs::path(dir) / "swapped.new";
    fs::copy(tree, staged, fs::copy_options::recursive);
    fs::copy_file(staged / "Test/Sydney", staged / "Test/Kolkata",
                  fs::copy_options::overwrite_existing);
    fs::rename(tree, fs::path(dir) / "swapped.old");
    fs::rename(staged, tree);
    EXPECT_TRUE(shows(u"22:05")) << "the whole database: " << clock->Caption().toStdString();

    const fs::path folder = fs::path(dir) / "Test.new";
    fs::copy(tree / "Test", folder);
    fs::copy_file(fs::path(dir) / "swapped.old/Test/Kolkata", folder / "Kolkata",
                  fs::copy_options::overwrite_existing);
    fs::rename(tree / "Test", fs::path(dir) / "Test.old");
    fs::rename(folder, tree / "Test");
    EXPECT_TRUE(shows(u"17:35")) << "a sub-folder: " << clock->Caption().toStdString();

    fs::copy_file(tree / "Test/Sydney", tree / "Test/.Kolkata.new");
    fs::rename(tree / "Test/.Kolkata.new", tree / "Test/Kolkata");
    EXPECT_TRUE(shows(u"22:05")) << "a file in the new folder: " << clock->Caption().toStdString();
    EXPECT_EQ(form->TimeZones()[clock->Tag]->KeyName, "Test/Kolkata");
}

// A listed zone whose file is missing at start: its clock shows that, never UTC under
// the user's alias, and shows its time once the file is back.
TEST_F(ZoneKeeping, AClockOfAnUnreadableZoneShowsDashesUntilItsFileIsBack) {
    const std::string tree = Database("missing", {"Test/Kolkata", "Test/Sydney"});
    fs::rename(fs::path(tree) / "Test/Kolkata", fs::path(dir) / "Kolkata.away");
    std::ofstream(SettingsPath(), std::ios::binary) << "0\r\nF\r\ndesk\r\n";
    auto form = StartOn(tree);
    ASSERT_EQ(form->Row().Clocks().size(), 1u);
    TMyQorClock* clock = form->Row().Clocks().front();
    EXPECT_EQ(clock->Caption(), u"--:--");
    EXPECT_TRUE(clock->Unavailable().contains(u"Test/Kolkata")) << "the tooltip tells why";

    fs::rename(fs::path(dir) / "Kolkata.away", fs::path(tree) / "Test/Kolkata");
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock->Caption() == u"17:35"; }, 5000))
        << clock->Caption().toStdString();
    EXPECT_TRUE(clock->Unavailable().isEmpty());
    form->close();
    EXPECT_EQ(FileBytes(), "0\r\nF\r\ndesk\r\n");
}

// A settings file edited by hand after the database changed: each record keeps its own
// zone name, and a record that lost it says so rather than saving a guess as a fact.
TEST_F(ZoneKeeping, AnEditedRecordCostsNoOtherClockItsZone) {
    const std::string before = Database("before", {"Test/Berlin", "Test/Kolkata", "Test/Sydney"});
    auto form = StartOn(before);
    AddClock(*form, "Test/Kolkata", QStringLiteral("Mumbai desk"));
    AddClock(*form, "Test/Sydney", QStringLiteral("Sydney"));
    form->close();
    ASSERT_EQ(FileBytes(), "1\r\nF\r\nMumbai desk\r\n2\r\nF\r\nSydney\r\n");
    // Edited: the first alias changed, the line ends turned into LF.
    std::ofstream(SettingsPath(), std::ios::binary) << "1\nF\nMumbai\n2\nF\nSydney\n";

    const std::string after =
        Database("after", {"Test/Berlin", "Test/Dated", "Test/Kolkata", "Test/Sydney"});
    form = StartOn(after);
    ASSERT_EQ(form->Row().Clocks().size(), 2u);
    EXPECT_EQ(form->Row().Clocks().at(1)->Tag, IndexOf(*form, "Test/Sydney")) << "by its own name";
    EXPECT_EQ(form->Row().Clocks().at(0)->Tag, 1) << "no name left: its old position";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("could not be matched"), std::string::npos) << messages[0];
    form->close();
    // Still unsure at the next start, until the user chooses its zone.
    messages.clear();
    form = StartOn(after);
    EXPECT_EQ(form->Row().Clocks().at(0)->Tag, 1);
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace vt
