/*
 * Drives the main form through whole runs, from start to close, and compares the settings file
 * with the bytes expected after each. A record is three CRLF-ended lines: the zone's index, T or F
 * for the 12-hour format, and the alias. Some tests build clocks through the form and close it;
 * others write a file first and look at the clocks Start() makes of it. Closing is what saves, so
 * FileBytes() is read after close(), and a second Start() shows what survives the round trip.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FormFixture.h"

namespace vt {
namespace {

class SettingsStore : public test::FormTest {
protected:
    // Binary mode leaves the line ends as they are on disk, since the tests compare CRLF with LF.
    // A file that cannot be opened gives an empty string.
    std::string FileBytes() const {
        std::ifstream in(SettingsPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteFile(const std::string& bytes) const {
        // The stream is a temporary, so the file is flushed and closed when the statement ends,
        // before a following Start() reads it.
        std::ofstream(SettingsPath(), std::ios::binary) << bytes;
    }
    // Gives the clock a zone and an alias as the selection dialog would.
    static void GiveZone(TClockForm& form, TMyQorClock* clock, int index, const QString& alias) {
        clock->LocalTime = false;
        clock->FTimeZone = form.TimeZones()[index]->TZI;
        clock->Hint = alias;
        clock->Tag = index;
    }
};

TEST_F(SettingsStore, ClocksComeBackInTheSameRowAndTheFileStaysTheSame) {
    auto form = Start();
    for (int i = 0; i < 4; ++i) {
        form->AddItemClick(form.get());
    }
    const TClockList clocks = form->Row().Clocks();
    // The indexes 2, 0, 1 are deliberately not ascending: the expected file then shows that
    // records follow the order of Clocks(), not that of the zones.
    GiveZone(*form, clocks[0], 2, QStringLiteral("Tokyo office"));
    GiveZone(*form, clocks[1], 0, QString());
    GiveZone(*form, clocks[2], 1, QStringLiteral("  New York  <b>"));
    clocks[2]->AM_PM = true;
    // clocks[3] never got a zone: it is not kept.
    form->close();
    const std::string saved = FileBytes();
    EXPECT_EQ(saved, "2\r\nF\r\nTokyo office\r\n0\r\nF\r\n\r\n1\r\nT\r\n  New York  <b>\r\n");

    form = Start();
    ASSERT_EQ(form->Row().Clocks().size(), 3u);
    const TClockList restored = form->Row().Clocks();
    // The row runs opposite to Clocks(): the last record stands first and the local clock ends it.
    EXPECT_EQ(Row(*form), (std::vector<TMyQorClock*>{restored[2], restored[1], restored[0],
                                                     form->Row().LocalClock()}));
    EXPECT_EQ(form->width(), 250);
    EXPECT_EQ(restored[0]->Hint, u"Tokyo office");
    EXPECT_EQ(restored[0]->Tag, 2);
    EXPECT_EQ(restored[0]->Caption(), u"21:05") << "shows its zone at once";
    EXPECT_EQ(restored[2]->Caption(), u"7:05 AM");
    EXPECT_EQ(restored[2]->Hint, u"  New York  <b>");
    EXPECT_FALSE(restored[1]->LocalTime);
    form->close();
    EXPECT_EQ(FileBytes(), saved);
}

TEST_F(SettingsStore, ClosingWithoutZoneClocksLeavesAnEmptyFile) {
    // The old record makes sure the empty result comes from a save and not from a file that was
    // empty all along.
    WriteFile("0\r\nF\r\nold\r\n");
    auto form = Start();
    RightClick(*form, form->Row().Clocks().front());
    form->RemoveItem->trigger();
    form->AddItemClick(form.get());
    form->close();
    EXPECT_EQ(FileBytes(), "");
}

// A clock whose zone this catalogue lacks stays in its place in the row, shows that it
// cannot tell the time, and keeps its record; a record whose index is out of range
// never eats the record after it.
TEST_F(SettingsStore, ClocksOutsideTheCatalogueShowDashesAndKeepTheirRecords) {
    // The fourth index, 2147483648, is one more than a 32-bit int holds, and its alias "2" looks
    // like an index. If the reader lost step after the bad number, the Tokyo record behind it
    // would come out wrong.
    const std::string file =
        "7\r\nT\r\nnowhere\r\n1\r\nT\r\nNYC\r\n-1\r\nF\r\nneg\r\n"
        "2147483648\r\nT\r\n2\r\n2\r\nF\r\nTokyo\r\n";
    WriteFile(file);
    auto form = Start();
    ASSERT_EQ(form->Row().Clocks().size(), 5u);
    const TClockList clocks = form->Row().Clocks();
    // Six clocks, the local one included, against 250 for four in the first test: 60 for each
    // further clock.
    EXPECT_EQ(form->width(), 370);
    EXPECT_EQ(clocks[0]->Hint, u"nowhere");
    EXPECT_EQ(clocks[0]->Caption(), u"--:--") << "never another zone's time";
    EXPECT_TRUE(clocks[0]->Unavailable().contains(u"#7"));
    EXPECT_EQ(clocks[1]->Caption(), u"7:05 AM");
    EXPECT_EQ(clocks[3]->Hint, u"2") << "the out-of-range record read whole";
    EXPECT_EQ(clocks[3]->Caption(), u"--:--");
    EXPECT_EQ(clocks[4]->Hint, u"Tokyo");
    EXPECT_EQ(clocks[4]->Caption(), u"21:05");
    EXPECT_EQ(clocks[0]->ReaderName(), u"nowhere, zone unavailable");
    // The 12/24 switch still works on it; removing it removes its record.
    RightClick(*form, clocks[0]);
    form->FormatItem->trigger();
    RightClick(*form, clocks[2]);
    form->RemoveItem->trigger();
    form->close();
    // Against the first file, the "-1" record is gone and the first T has become F; the index
    // 2147483648 is written back digit for digit.
    EXPECT_EQ(FileBytes(),
              "7\r\nF\r\nnowhere\r\n1\r\nT\r\nNYC\r\n"
              "2147483648\r\nT\r\n2\r\n2\r\nF\r\nTokyo\r\n");
}

TEST_F(SettingsStore, FileEndingAfterAnIndexLineGivesA24HourClockWithoutAlias) {
    WriteFile("2\r\n");
    auto form = Start();
    ASSERT_EQ(form->Row().Clocks().size(), 1u);
    TMyQorClock* clock = form->Row().Clocks().front();
    EXPECT_FALSE(clock->AM_PM);
    EXPECT_TRUE(clock->Hint.isEmpty());
    EXPECT_EQ(clock->Caption(), u"21:05");
}

TEST_F(SettingsStore, WindowsEraFileKeepsItsAliases) {
    // The byte F6 is "ö" in the Windows Western code page but not valid UTF-8 here. The alias is
    // still read, and closing writes it as the UTF-8 pair C3 B6.
    WriteFile("0\r\nF\r\nK\xf6ln\r\n");
    auto form = Start();
    ASSERT_EQ(form->Row().Clocks().size(), 1u);
    EXPECT_EQ(form->Row().Clocks().front()->Hint, u"Köln");
    form->close();
    EXPECT_EQ(FileBytes(), "0\r\nF\r\nK\xc3\xb6ln\r\n");
}

TEST_F(SettingsStore, RestoredClockTicksWithTheMainTimer) {
    WriteFile("1\r\nF\r\nNYC\r\n");
    auto form = Start();
    TMyQorClock* clock = form->Row().Clocks().front();
    EXPECT_EQ(clock->Caption(), u"07:05");
    // The local variable hides the fixture's clock of the same name, hence "this->".
    this->clock.Advance(std::chrono::minutes(25));  // 12:30 UTC
    form->MainTimerTimer(form->MainTimer);
    EXPECT_EQ(clock->Caption(), u"07:30");
}

TEST_F(SettingsStore, AFileEditedByHandKeepsItsClocksAndABackup) {
    // The byte order mark is a literal of its own because a hex escape takes every hex digit after
    // it: "\xBF2" would be read as one escape. The note stands where an index is due, and the
    // lines end in LF alone.
    const std::string edited =
        "\xEF\xBB\xBF"
        "2\nT\nTokyo office\n# my note\n1\nF\nNYC\n";
    WriteFile(edited);
    auto form = Start();
    ASSERT_EQ(form->Row().Clocks().size(), 2u);
    EXPECT_EQ(form->Row().Clocks().at(0)->Hint, u"Tokyo office");
    form->close();
    EXPECT_EQ(FileBytes(), "2\r\nT\r\nTokyo office\r\n1\r\nF\r\nNYC\r\n");
    std::ifstream backup(SettingsPath() + ".bak", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), edited);

    // A file the program wrote itself needs no backup.
    std::filesystem::remove(SettingsPath() + ".bak");
    Start()->close();
    EXPECT_FALSE(std::filesystem::exists(SettingsPath() + ".bak"));
}

TEST_F(SettingsStore, AFileThatCannotBeReadOrWrittenIsNeverReplaced) {
    // A folder, and a FIFO (which must not block the start either).
    std::filesystem::create_directory(SettingsPath());
    auto form = Start();
    EXPECT_TRUE(form->Row().Clocks().empty());
    form->AddItemClick(form.get());
    form->close();
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath()));
    // The path must be free again before each step: mkfifo fails on an existing name, and opening
    // a FIFO for writing would wait for a reader.
    std::filesystem::remove(SettingsPath());
    ASSERT_EQ(mkfifo(SettingsPath().c_str(), 0600), 0);
    Start()->close();
    EXPECT_TRUE(std::filesystem::is_fifo(SettingsPath()));
    std::filesystem::remove(SettingsPath());

    // Write-protected: read, but not saved over.
    WriteFile("1\r\nT\r\nNYC\r\n");
    std::filesystem::permissions(SettingsPath(), std::filesystem::perms::owner_read);
    form = Start();
    ASSERT_EQ(form->Row().Clocks().size(), 1u);
    RightClick(*form, form->Row().Clocks().front());
    form->RemoveItem->trigger();
    form->close();
    // The clock was removed in the window, yet its record is still in the file.
    EXPECT_EQ(FileBytes(), "1\r\nT\r\nNYC\r\n");
}

}  // namespace
}  // namespace vt
