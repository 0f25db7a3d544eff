// When the clocks are saved: shortly after every change, no more than once a second,
// and what the user is told when a save fails; what a start does with more clocks than
// a window shows; where the window comes back.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FormFixture.h"
#include "core/settings/SavedZoneNames.h"
#include "forms/frmTZSelect.h"
#include "services/Autostart.h"
#include "services/WindowState.h"

namespace vt {
namespace {

class Saving : public test::FormTest {
protected:
    // The pending save has been made. Saves are spaced on the injected steady clock,
    // which stands still, so each save after the first waits the whole spacing; how
    // long the wait really takes is no part of any check.
    static bool Saved(const TClockForm& form) {
        return QTest::qWaitFor([&] { return !form.SavePending(); }, 10000);
    }
};

TEST_F(Saving, EveryChangeIsSavedWithinASecondAndBurstsAreOneWrite) {
    auto form = Start();
    form->AddItemClick(form.get());
    EXPECT_FALSE(form->SavePending()) << "a clock without a zone changes nothing saved";
    TMyQorClock* clock = form->Row().Clocks().front();
    ChooseZone(*form, clock, 2, QStringLiteral("Tokyo office"));
    ASSERT_TRUE(form->SavePending());
    EXPECT_EQ(form->SaveDelay().count(), 0) << "the first change is saved at once";
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(FileBytes(), "2\r\nF\r\nTokyo office\r\n");

    // Three switches in a row, right after a save: one write, a second later.
    for (int i = 0; i < 3; ++i) {
        RightClick(*form, clock);
        form->FormatItem->trigger();
    }
    ASSERT_TRUE(form->SavePending());
    EXPECT_EQ(form->SaveDelay(), kSaveSpacing) << "not before a second has passed";
    EXPECT_EQ(FileBytes(), "2\r\nF\r\nTokyo office\r\n");
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(FileBytes(), "2\r\nT\r\nTokyo office\r\n");

    steadyNow += std::chrono::milliseconds(400);  // a change 0.4 s after the last save
    RightClick(*form, clock);
    form->RemoveItem->trigger();
    EXPECT_EQ(form->SaveDelay(), std::chrono::milliseconds(600)) << "the rest of the spacing";
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(FileBytes(), "");
    EXPECT_TRUE(messages.empty());
}

// A full disk (a file size limit fails the write for root too): the user is told once
// per cause, the clocks stay, and the next change saves them once it can.
TEST_F(Saving, AFailedSaveIsToldOnceAndTriedAgain) {
    auto form = Start();
    form->AddItemClick(form.get());
    TMyQorClock* clock = form->Row().Clocks().front();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    ChooseZone(*form, clock, 2, QStringLiteral("Tokyo office"));
    const bool firstDone = Saved(*form);
    RightClick(*form, clock);
    form->FormatItem->trigger();
    const bool secondDone = Saved(*form);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(firstDone && secondDone);
    ASSERT_EQ(messages.size(), 1u) << "once for the cause, not at every retry";
    EXPECT_NE(messages[0].find(SettingsPath()), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("too large"), std::string::npos) << "the reason: " << messages[0];
    EXPECT_EQ(FileBytes(), "") << "no file cut short";
    EXPECT_EQ(form->Row().Clocks().size(), 1u);

    RightClick(*form, clock);
    form->FormatItem->trigger();
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(FileBytes(), "2\r\nF\r\nTokyo office\r\n");
    EXPECT_EQ(messages.size(), 1u);
}

// A clock moves one place along the row from the menu or by Ctrl+Left/Right; never
// past the left end nor the local clock. The file follows the row's order at once and
// a restart shows the same order.
TEST_F(Saving, MovedClocksKeepTheirNewOrder) {
    std::ofstream(SettingsPath(), std::ios::binary)
        << "0\r\nF\r\nAbidjan\r\n1\r\nF\r\nNew York\r\n2\r\nT\r\nTokyo\r\n";
    auto form = Start();
    const auto shown = [&] {
        std::string names;
        for (const TMyQorClock* clock : Row(*form)) {
            names += clock->Hint.toStdString() + ",";
        }
        return names;
    };
    ASSERT_EQ(shown(), "Tokyo,New York,Abidjan,Local time,");
    TMyQorClock* tokyo = form->Row().Clocks()[2];
    TMyQorClock* abidjan = form->Row().Clocks()[0];

    struct Menu {
        TMyQorClock* clock;
        bool left, right;
    };
    for (const Menu& m : {Menu{tokyo, false, true}, Menu{abidjan, true, false},
                          Menu{form->Row().LocalClock(), false, false}}) {
        RightClick(*form, m.clock);
        EXPECT_EQ(form->MoveLeftItem->isEnabled(), m.left) << m.clock->Hint.toStdString();
        EXPECT_EQ(form->MoveRightItem->isEnabled(), m.right) << m.clock->Hint.toStdString();
    }

    RightClick(*form, tokyo);
    form->MoveRightItem->trigger();
    EXPECT_EQ(shown(), "New York,Tokyo,Abidjan,Local time,");
    EXPECT_EQ(InWindow(tokyo), QRect(60, 22, 60, 18));
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(FileBytes(), "0\r\nF\r\nAbidjan\r\n2\r\nT\r\nTokyo\r\n1\r\nF\r\nNew York\r\n");

    // The keyboard: Ctrl+Right twice takes Tokyo to the local clock and no further.
    tokyo->setFocus();
    QTest::keyClick(tokyo, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(tokyo, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(shown(), "New York,Abidjan,Tokyo,Local time,");
    EXPECT_EQ(form->focusWidget(), tokyo) << "the moved clock keeps the keyboard";
    QTest::keyClick(abidjan, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(abidjan, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(shown(), "Abidjan,New York,Tokyo,Local time,");
    QTest::keyClick(form->Row().LocalClock(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(shown(), "Abidjan,New York,Tokyo,Local time,") << "the local clock stays";
    form->close();
    form.reset();

    auto again = Start();
    std::string names;
    for (const TMyQorClock* clock : Row(*again)) {
        names += clock->Hint.toStdString() + ",";
    }
    EXPECT_EQ(names, "Abidjan,New York,Tokyo,Local time,");
}

// The Desktop submenu's choices start off, take effect at once, and are kept with the
// window's state for the next start.
TEST_F(Saving, DesktopChoicesAreKeptWithTheWindow) {
    auto form = Start();
    form->PlaceAtStart();
    EXPECT_FALSE(form->AllWorkspacesItem->isChecked());
    EXPECT_FALSE(form->SnapItem->isChecked());
    EXPECT_EQ(form->windowOpacity(), 1.0);
    std::vector<std::string> opacities;
    for (const QAction* choice : form->OpacityMenu->actions()) {
        opacities.push_back(choice->text().toStdString() + (choice->isChecked() ? "*" : ""));
    }
    EXPECT_EQ(opacities, (std::vector<std::string>{"100 %*", "85 %", "70 %", "50 %"}));

    form->AllWorkspacesItem->trigger();
    form->SnapItem->trigger();
    form->OpacityMenu->actions().back()->trigger();
    EXPECT_TRUE(form->AllWorkspacesItem->isChecked());
    EXPECT_TRUE(form->SnapItem->isChecked());
    EXPECT_NEAR(form->windowOpacity(), 0.5, 0.01);  // as the window system keeps it
    EXPECT_EQ(form->OpacityPercent(), 50);
    ASSERT_TRUE(Saved(*form));
    const std::optional<TWindowState> saved = ReadWindowState(FileBytes(kWindowStateSuffix));
    ASSERT_TRUE(saved) << FileBytes(kWindowStateSuffix);
    EXPECT_TRUE(saved->allWorkspaces);
    EXPECT_TRUE(saved->snapToEdges);
    EXPECT_EQ(saved->opacityPercent, 50);
    form->close();
    form.reset();

    auto again = Start();
    again->PlaceAtStart();
    EXPECT_TRUE(again->AllWorkspacesItem->isChecked());
    EXPECT_TRUE(again->SnapItem->isChecked());
    EXPECT_NEAR(again->windowOpacity(), 0.5, 0.01);
    EXPECT_TRUE(again->OpacityMenu->actions().back()->isChecked());
    again->AllWorkspacesItem->trigger();
    again->OpacityMenu->actions().front()->trigger();
    EXPECT_FALSE(again->AllWorkspacesItem->isChecked());
    EXPECT_DOUBLE_EQ(again->windowOpacity(), 1.0);
}

// "Start at login" writes the desktop's autostart entry for this very program, and
// removes it; its tick says whether the entry is there, as the user may remove it.
TEST_F(Saving, StartAtLoginIsAnAutostartEntryForThisProgram) {
    QTemporaryDir config;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    auto form = Start();
    const QString entry = config.path() + QStringLiteral("/autostart/vtclock.desktop");
    ASSERT_EQ(AutostartPath(), entry);
    Q_EMIT form->DesktopMenu->aboutToShow();
    EXPECT_FALSE(form->StartAtLoginItem->isChecked());

    form->StartAtLoginItem->trigger();
    EXPECT_TRUE(form->StartAtLoginItem->isChecked());
    const std::string text = test::FileBytes(entry.toStdString());
    const std::string exec =
        "\nExec=" + AutostartExec(QCoreApplication::applicationFilePath()).toStdString() + "\n";
    EXPECT_NE(text.find(exec), std::string::npos) << text;
    EXPECT_EQ(text.rfind("[Desktop Entry]\nType=Application\n", 0), 0u) << text;

    QFile::remove(entry);  // by hand
    Q_EMIT form->DesktopMenu->aboutToShow();
    EXPECT_FALSE(form->StartAtLoginItem->isChecked());
    form->StartAtLoginItem->trigger();
    form->StartAtLoginItem->trigger();
    EXPECT_FALSE(form->StartAtLoginItem->isChecked());
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_TRUE(messages.empty());

    // An entry's Exec quotes the path as desktop entries do.
    EXPECT_EQ(AutostartExec(QStringLiteral("/opt/my clock/vtclock")), u"\"/opt/my clock/vtclock\"");
    EXPECT_EQ(AutostartExec(QStringLiteral("/a\"b$c`d\\e%f")), u"\"/a\\\"b\\$c\\`d\\\\e%%f\"");
    if (before.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", before);
    }
}

// Another copy of the clock, or the user, saved the file since this window read it: a
// change here does not overwrite it, blindly or at close; the window takes up the file's
// clocks and says so.
TEST_F(Saving, AFileChangedElsewhereIsNeverOverwritten) {
    std::ofstream(SettingsPath(), std::ios::binary) << "2\r\nF\r\nTokyo office\r\n";
    auto form = Start();
    int toldElsewhere = 0;
    QObject::connect(form.get(), &TClockForm::SettingsChangedElsewhere, [&] { ++toldElsewhere; });
    const std::string other = "2\r\nF\r\nTokyo office\r\n0\r\nT\r\nLagos\r\n";
    std::ofstream(SettingsPath(), std::ios::binary) << other;
    RightClick(*form, form->Row().Clocks().front());
    form->FormatItem->trigger();
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(FileBytes(), other);
    EXPECT_EQ(toldElsewhere, 1);
    ASSERT_EQ(form->Row().Clocks().size(), 2u) << "the window shows the file's clocks";
    EXPECT_EQ(form->Row().Clocks().back()->Hint, u"Lagos");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("another copy"), std::string::npos) << messages[0];

    // From here on the window's changes are saved again, over what it read.
    RightClick(*form, form->Row().Clocks().back());
    form->FormatItem->trigger();
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(FileBytes(), "2\r\nF\r\nTokyo office\r\n0\r\nF\r\nLagos\r\n");

    // Changed again, then a change and the close at once: nothing is written over it.
    std::ofstream(SettingsPath(), std::ios::binary) << other;
    RightClick(*form, form->Row().Clocks().back());
    form->FormatItem->trigger();
    form->close();
    EXPECT_EQ(FileBytes(), other);
}

// A save due while the zone dialog is open finds the file changed: the window takes up
// the file's clocks, and the dialog's answer has no clock left to go to.
TEST_F(Saving, AReloadUnderTheZoneDialogLeavesItsAnswerNowhere) {
    std::ofstream(SettingsPath(), std::ios::binary) << "2\r\nF\r\nTokyo office\r\n";
    auto form = Start();
    RightClick(*form, form->Row().Clocks().front());
    form->FormatItem->trigger();
    const std::string other = "1\r\nF\r\nNew York\r\n";
    std::ofstream(SettingsPath(), std::ios::binary) << other;
    RightClick(*form, form->Row().Clocks().front());
    test::WithModal<TTZSelectDlg>([&] { form->SelectTZItem->trigger(); },
                                  [&](TTZSelectDlg& dialog) {
                                      EXPECT_TRUE(Saved(*form));
                                      dialog.SetItemIndex(0);
                                      dialog.OKBtn->click();
                                  });
    ASSERT_EQ(form->Row().Clocks().size(), 1u);
    EXPECT_EQ(form->Row().Clocks().front()->Hint, u"New York");
    EXPECT_EQ(form->Row().Clocks().front()->Tag, 1);
    EXPECT_FALSE(form->SavePending());
    EXPECT_EQ(FileBytes(), other);
}

// More records than a window shows: the first ones are shown, the user is told, and the
// rest stay in the file as they were.
TEST_F(Saving, AFileOfManyClocksShowsAWindowfulAndKeepsTheRest) {
    std::string file;
    for (std::size_t i = 0; i < kMostClocks + 3; ++i) {
        file += std::to_string(i % 3) + "\r\nF\r\nclock " + std::to_string(i) + "\r\n";
    }
    std::ofstream(SettingsPath(), std::ios::binary) << file;
    auto form = Start();
    EXPECT_EQ(form->Row().Clocks().size(), kMostClocks);
    EXPECT_FALSE(form->AddItem->isEnabled()) << "no more clocks than a window shows";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(std::to_string(kMostClocks + 3)), std::string::npos);
    RightClick(*form, form->Row().Clocks().front());
    form->RemoveItem->trigger();
    EXPECT_TRUE(form->AddItem->isEnabled());
    form->close();
    EXPECT_EQ(FileBytes(), file.substr(file.find("clock 0\r\n") + 9)) << "the rest kept, in order";
}

// The window's place, its stay-on-top state and the local clock's 12-hour choice are
// saved as the clocks are, soon after each change: a kill a moment later keeps them.
TEST_F(Saving, TheWindowComesBackAsItWasLeft) {
    auto form = Start();
    form->PlaceAtStart();  // the first start: centred
    const QRect screen = form->screen()->geometry();
    EXPECT_EQ(form->pos(), QPoint((screen.width() - 70) / 2, (screen.height() - 40) / 2));
    form->move(200, 150);
    ASSERT_TRUE(Saved(*form)) << "a move is saved as a change is";
    form->OnTop->trigger();
    ASSERT_TRUE(form->SavePending()) << "so is the stay-on-top switch";
    ASSERT_TRUE(Saved(*form));
    RightClick(*form, form->Row().LocalClock());
    form->FormatItem->trigger();
    ASSERT_TRUE(form->SavePending()) << "and the local clock's 12/24 switch";
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(ReadWindowState(FileBytes(kWindowStateSuffix)),
              (TWindowState{QPoint(200, 150), false, true}))
        << "written before any close";
    form.reset();

    form = Start();
    form->PlaceAtStart();
    EXPECT_EQ(form->pos(), QPoint(200, 150));
    EXPECT_FALSE(form->OnTop->isChecked());
    EXPECT_FALSE(form->TopWin->TopMost());
    EXPECT_TRUE(form->Row().LocalClock()->AM_PM);
    form->close();

    // A place off every screen (a monitor gone since) comes back inside the screen.
    std::ofstream(SettingsPath() + kWindowStateSuffix) << WriteWindowState({{9000, -50}, true});
    form = Start();
    form->PlaceAtStart();
    EXPECT_TRUE(screen.contains(form->frameGeometry())) << form->frameGeometry().x();
    EXPECT_TRUE(form->OnTop->isChecked());
    EXPECT_FALSE(form->Row().LocalClock()->AM_PM);
}

// A settings file that is a link someone else may have planted (in a folder others may
// write in) is neither read nor written through; the user is told once, the clocks on
// screen stay. The same link in the user's own folder is followed.
TEST_F(Saving, ALinkOthersMayHavePlantedIsNeitherReadNorWrittenThrough) {
    const std::string target = temp / "elsewhere.txt";
    std::ofstream(target) << "5\r\nF\r\nsomeone's secret\r\n";
    std::filesystem::create_symlink(target, SettingsPath());
    const std::string folder = std::filesystem::path(SettingsPath()).parent_path();
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    auto form = Start();
    EXPECT_TRUE(form->Row().Clocks().empty()) << "nothing read through the link";
    form->AddItemClick(form.get());
    ChooseZone(*form, form->Row().Clocks().front(), 2, QStringLiteral("Tokyo office"));
    ASSERT_TRUE(Saved(*form));
    RightClick(*form, form->Row().Clocks().front());
    form->FormatItem->trigger();
    ASSERT_TRUE(Saved(*form));
    EXPECT_EQ(form->Row().Clocks().size(), 1u) << "the clocks on screen stay";
    form->close();
    ::chmod(folder.c_str(), 0700);
    ASSERT_EQ(messages.size(), 1u) << "told once";
    EXPECT_NE(messages[0].find("link"), std::string::npos) << messages[0];
    EXPECT_EQ(test::FileBytes(target), "5\r\nF\r\nsomeone's secret\r\n");
    EXPECT_FALSE(std::filesystem::exists(SettingsPath() + ".bak")) << "no copy of it either";

    // In a folder of the user's own, the same link is theirs: read and written through.
    form = Start();
    ASSERT_EQ(form->Row().Clocks().size(), 1u);
    form->close();
    EXPECT_TRUE(std::filesystem::is_symlink(SettingsPath()));
    EXPECT_EQ(test::FileBytes(target), "5\r\nF\r\nsomeone's secret\r\n");
}

// Without a private folder for the single-instance name, a second start would open a
// second window on the same file: the window says so, once it shows.
TEST_F(Saving, AStartThatLaterStartsCannotFindSaysSoInItsWindow) {
    TClockFormSetup setup;
    setup.zoneDatabase = [] { return std::make_unique<test::FakeRegistry>(test::ThreeZones()); };
    setup.settingsPath = QString::fromStdString(SettingsPath());
    setup.environment = Environment();
    TClockForm form(std::move(setup));
    form.TellNotFoundByLaterStarts();
    EXPECT_TRUE(messages.empty()) << "not before the window shows";
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 5000));
    EXPECT_NE(messages[0].find("second window"), std::string::npos) << messages[0];
}

// A private settings file's backup and side files are as private as the file.
TEST_F(Saving, ThePrivateFilesCompanionsArePrivateToo) {
    std::ofstream(SettingsPath()) << "2\nT\nTokyo office\n";  // edited by hand: backed up
    ASSERT_EQ(::chmod(SettingsPath().c_str(), 0600), 0);
    const mode_t before = ::umask(022);
    auto form = Start();
    form->PlaceAtStart();
    form->move(120, 80);
    ASSERT_TRUE(Saved(*form));
    form->close();
    ::umask(before);
    for (const std::string suffix : {"", ".bak", +kZoneNamesSuffix, +kWindowStateSuffix}) {
        struct stat info {};
        ASSERT_EQ(::stat((SettingsPath() + suffix).c_str(), &info), 0) << suffix;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "VtClock.cfg" << suffix;
    }
}

TEST(WindowStateFile, ReadsOnlyWhatItWrites) {
    for (const TWindowState& state :
         {TWindowState{QPoint(-1200, 40), false, true, false},
          TWindowState{QPoint(0, 7), true, false, true, true, false, 50},
          TWindowState{QPoint(3, 4), true, true, true, false, true, 85}}) {
        EXPECT_EQ(ReadWindowState(WriteWindowState(state)), state);
    }
    EXPECT_EQ(ReadWindowState("vtclock window 3\n1 2\n0\n1\n1\n"),
              (TWindowState{{1, 2}, false, true, true, false, false, 100}))
        << "nor the workspaces or opacity";
    EXPECT_EQ(ReadWindowState("vtclock window 4\n1 2\n0\n1\n1\n1\n70\n"),
              (TWindowState{{1, 2}, false, true, true, true, false, 70}))
        << "nor snapping";
    EXPECT_EQ(ReadWindowState("vtclock window 1\n1 2\n0\n"), (TWindowState{{1, 2}, false, false}))
        << "an earlier version's file, which kept no 12-hour choice";
    EXPECT_EQ(ReadWindowState("vtclock window 2\n1 2\n0\n1\n"),
              (TWindowState{{1, 2}, false, true, false}))
        << "nor whether names show";
    for (const char* text :
         {"", "vtclock window 1\n1 2\n", "vtclock window 1\n1 2\n2\n", "vtclock window 1\n1,2\n1\n",
          "vtclock window 1\n99999999 2\n1\n", "vtclock window 2\n1 2\n1\n",
          "vtclock window 2\n1 2\n1\n1\n1\n", "vtclock window 2\n1 2\n1\n2\n",
          "vtclock window 1\n1 2\n1\n1\n", "vtclock window 3\n1 2\n1\n1\n",
          "vtclock window 4\n1 2\n1\n1\n1\n1\n",
          "vtclock window 4\n1 2\n1\n1\n1\n1\n60\n",  // no choice offered
          "vtclock window 4\n1 2\n1\n1\n1\n1\n50",    // cut short
          "vtclock window 4\n1 2\n1\n1\n1\n1\n50\n1\n", "vtclock window 5\n1 2\n1\n1\n1\n1\n50\n",
          "vtclock window 6\n1 2\n1\n1\n1\n1\n1\n1\n50\n", "vtclock window 0\n1 2\n",
          "vtclock window 3 \n1 2\n1\n1\n1\n"}) {
        EXPECT_EQ(ReadWindowState(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace vt
