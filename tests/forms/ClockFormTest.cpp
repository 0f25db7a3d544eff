/*
 * Drives the whole clock window through its life: first state, start-up order, a failed time zone
 * catalogue, menu, stay-on-top switch, title strip, closing and the home page command. Tests get
 * the window from the fixture's Start() and then trigger its actions, send it mouse or help
 * events, or call its handlers directly. A settings file has to be written to SettingsPath()
 * before Start(), because start-up restores the saved clocks, and FileBytes() reads back what is
 * on disk afterwards.
 */
#include <QtCore/QUrl>
#include <QtWidgets/QToolTip>
#include <fstream>
#include <set>

#include "FormFixture.h"
#include "components/WindowPos.h"
#include "forms/HomePage.h"
#include "tests/support/UrlCatcher.h"

namespace vt {
namespace {

using ClockForm = test::FormTest;

TEST_F(ClockForm, FirstStartShowsTheLocalClockAlone) {
    auto form = Start();
    EXPECT_EQ(form->size(), QSize(70, 40));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->OnTop->isChecked());
    EXPECT_TRUE(form->TopWin->TopMost());
    EXPECT_TRUE(form->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->MainTimer->Running());
    EXPECT_TRUE(form->Row().Clocks().empty());
    EXPECT_EQ(form->TimeZones().size(), 3u);

    TMyQorClock* local = form->Row().LocalClock();
    // The strip of 22 rows and the clock's 18 make up the window's height of 40, and the clock
    // alone gives the width of 70.
    EXPECT_EQ(InWindow(local), QRect(0, 22, 70, 18));
    EXPECT_EQ(local->Caption(), u"14:05:09");
    EXPECT_EQ(local->Hint, u"Local time");
    EXPECT_TRUE(local->UseTimer());
    EXPECT_EQ(form->MainTimer->Remaining(), local->Timer()->Remaining())
        << "both timers tick on the same whole second";
    EXPECT_EQ(local->Color(), QColor(0, 0, 255));
    EXPECT_EQ(local->FontColor(), QColor(255, 255, 0));
    EXPECT_TRUE(local->font().bold());
    EXPECT_EQ(form->Image1->geometry(), QRect(0, 0, 70, 22));
    EXPECT_EQ(form->Label1->geometry(), QRect(0, 0, 70, 22));
    EXPECT_EQ(form->Label1->text(), u"Vantri.Clock");
    EXPECT_TRUE(form->Label1->font().bold());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ClockForm, StartUpRunsInOrder) {
    // Seen from the stay-on-top call: catalogue, width, timer and local clock are in
    // place, and the saved clocks are not restored yet.
    std::ofstream(SettingsPath(), std::ios::binary) << "1\r\nF\r\nNYC\r\n";
    std::vector<std::string> seen;
    // The form is not reachable from inside its constructor, so look at the widgets
    // that exist when the call comes.
    std::unique_ptr<TClockForm> form;
    {
        // Lives for this block only, so the hook is replaced just while Start() runs.
        test::ScopedOverride<TSetWindowPosHook> stacking{
            &SetWindowPosHook, [&](HWND window, HWND, UINT) {
                // The outer form is still empty during Start(), so the window is looked up by its
                // id. The cast succeeds only once the base constructors are done and the object
                // already is a TClockForm.
                auto* form = dynamic_cast<TClockForm*>(QWidget::find(window->winId()));
                ASSERT_NE(form, nullptr);
                const auto clocks = ClocksOf(*form);
                EXPECT_EQ(form->TimeZones().size(), 3u);
                EXPECT_EQ(form->width(), 70);
                EXPECT_TRUE(form->MainTimer->Running());
                // A failed ASSERT leaves just this lambda, before the push_back, so the check on
                // seen after the block fails too.
                ASSERT_EQ(clocks.size(), 1) << "the local clock, and no restored clock yet";
                EXPECT_EQ(clocks.front()->Hint, u"Local time");
                seen.push_back("topmost");
            }};
        form = Start();
    }
    // One entry means the hook was called exactly once during start-up.
    EXPECT_EQ(seen, std::vector<std::string>{"topmost"});
    // The record written at the top is back as one clock by the time Start() returns, so restoring
    // comes after the stay-on-top call.
    EXPECT_EQ(form->Row().Clocks().size(), 1u);
}

TEST_F(ClockForm, CatalogueFailureTellsTheUserAndEndsWithoutSaving) {
    std::ofstream(SettingsPath(), std::ios::binary) << "0\r\nF\r\nkeep\r\n";
    test::FakeRegistry broken;
    broken.databaseExists = false;
    // Set from inside the hook. Without it, a message box shown when no form exists would skip the
    // checks in the loop and the test would still pass.
    QWidget* formSeen = nullptr;
    Application::SetMessageBoxHook(
        [&](const QString& text, const QString& caption, unsigned flags) {
            messages.push_back((caption + u'|' + text).toStdString());
            EXPECT_EQ(flags, Application::MB_ICONERROR);
            // Before the window takes its width, its timer or any clock.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* form = dynamic_cast<TClockForm*>(widget)) {
                    formSeen = form;
                    EXPECT_EQ(form->width(), 104);
                    EXPECT_FALSE(form->MainTimer->Running());
                    EXPECT_TRUE(ClocksOf(*form).empty());
                }
            }
        });
    auto form = Start(broken);
    EXPECT_NE(formSeen, nullptr);
    EXPECT_EQ(messages,
              std::vector<std::string>{"Qor ZavavErove|Couldn't get TimeZone information"});
    ASSERT_EQ(form->Row().Clocks().size(), 1u) << "start-up goes on";
    EXPECT_EQ(form->Row().Clocks().front()->Caption(), u"--:--")
        << "no zone to give the saved clock";
    // 70 for the local clock plus 60 for the restored one; the hook saw 104 because the box comes
    // before the layout.
    EXPECT_EQ(form->width(), 130);
    QApplication::processEvents();  // the quit request
    form.reset();
    // Byte for byte what was written before the start: neither the quit request nor destroying the
    // form rewrites the saved clock.
    EXPECT_EQ(FileBytes(), "0\r\nF\r\nkeep\r\n");
}

// What the user reads in the menu: four groups between separators, in this order, every
// item enabled before the first right click, and no access key taken twice (a letter
// shared by two items would only move between them).
TEST_F(ClockForm, MenuReadsAsFourGroupsWithAnAccessKeyEach) {
    auto form = Start();
    const std::vector<std::vector<std::string>> expected = {
        {"AlwaysOn&Top", "&Select TimeZone", "Switch 12/24 hours format", "Show &names",
         "&Desktop"},
        {"&Add clock", "&Remove clock", "Move &left", "Move r&ight"},
        {"&Close"},
        {"About ...", "Go To Halcyra Homepage"}};
    // Starts with one empty group because a separator only opens the next one: three separators
    // give four groups. A doubled or trailing separator would leave an empty group and fail the
    // comparison.
    std::vector<std::vector<std::string>> groups(1);
    std::set<QChar> keys;
    for (const QAction* action : form->Popup->actions()) {
        if (action->isSeparator()) {
            groups.emplace_back();
            continue;
        }
        groups.back().push_back(action->text().toStdString());
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        // indexOf gives -1 for an item without an access key, such as "About ...", which is then
        // left out of the set.
        const qsizetype mark = action->text().indexOf(u'&');
        if (mark >= 0) {
            // insert reports false for a letter already present. Lower case makes keys collide
            // whatever their case: "AlwaysOn&Top" gives t, "&Select TimeZone" gives s.
            EXPECT_TRUE(keys.insert(action->text().at(mark + 1).toLower()).second)
                << "access key of " << action->text().toStdString() << " taken twice";
        }
    }
    EXPECT_EQ(groups, expected);
    EXPECT_TRUE(form->OnTop->isChecked());
}

TEST_F(ClockForm, AlwaysOnTopFlipsTheTickAndTheWindow) {
    auto form = Start();
    form->OnTop->trigger();
    EXPECT_FALSE(form->OnTop->isChecked());
    EXPECT_FALSE(form->TopWin->TopMost());
    EXPECT_FALSE(form->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Called directly, without triggering the action, so the handler itself has to bring back the
    // tick as well as the window state.
    form->OnTopClick(form->OnTop);
    EXPECT_TRUE(form->OnTop->isChecked());
    EXPECT_TRUE(form->TopWin->TopMost());
}

TEST_F(ClockForm, TitleStripIsTheDragAreaWithAllItsEdges) {
    EXPECT_TRUE(PointInBounds({0, 0}, {0, 0, 70, 22}));
    // The far corner counts as inside, unlike in a QRect of 70 by 22, whose last point is (69,
    // 21).
    EXPECT_TRUE(PointInBounds({70, 22}, {0, 0, 70, 22}));
    EXPECT_TRUE(PointInBounds({70, 0}, {0, 0, 70, 22}));
    EXPECT_FALSE(PointInBounds({71, 0}, {0, 0, 70, 22}));
    EXPECT_FALSE(PointInBounds({0, 23}, {0, 0, 70, 22}));

    auto form = Start();
    EXPECT_EQ(form->HitTest(QPoint(35, 10)), HTCAPTION);
    // Follows from the inclusive edges: row 22 is already the first row of the clock, yet it still
    // drags the window.
    EXPECT_EQ(form->HitTest(QPoint(70, 22)), HTCAPTION);
    EXPECT_EQ(form->HitTest(QPoint(35, 30)), HTCLIENT);
}

TEST_F(ClockForm, RightClickOnTheTitleStripOpensNoMenuItsTooltipSaysWhere) {
    auto form = Start();
    QTest::mouseClick(form.get(), Qt::RightButton, {}, QPoint(30, 10));
    EXPECT_FALSE(form->Popup->isVisible());
    // The point on the clock row comes first, so a tip still fading from the title strip cannot be
    // mistaken for one shown there.
    for (const auto& [at, tip] :
         {std::pair{QPoint(30, 30), false}, std::pair{QPoint(30, 10), true}}) {
        QHelpEvent help(QEvent::ToolTip, at, form->mapToGlobal(at));
        QApplication::sendEvent(form.get(), &help);
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text().contains(u"Right-click a clock"), tip)
            << at.y();
        QToolTip::hideText();
    }
    // Sent to the clock itself, in its own coordinates; the click has to return with the menu
    // still open for the next check.
    QTest::mouseClick(form->Row().LocalClock(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(form->Popup->isVisible());
    form->Popup->close();
}

TEST_F(ClockForm, CloseSavesThenReleasesTheClockList) {
    auto form = Start();
    form->AddItemClick(form.get());
    form->CloseItem->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Row().Clocks().empty());
    form->MainTimerTimer(form->MainTimer);  // a late tick finds no clock and does nothing
    ASSERT_TRUE(std::filesystem::exists(SettingsPath())) << "written even with no clock to keep";
    // The added clock was given no zone and still follows local time, so it leaves no record and
    // the file is empty.
    EXPECT_EQ(FileBytes(), "");
}

TEST_F(ClockForm, HomePageCommandOpensTheMakersPage) {
    std::vector<std::string> opened;
    // Declared after opened, whose address it holds, so it is destroyed first.
    test::OpenedUrls catcher(&opened);
    auto form = Start();
    form->HalcItem->trigger();
    EXPECT_EQ(opened, std::vector<std::string>{std::string("open ") + kHomePage});
}

}  // namespace
}  // namespace vt
