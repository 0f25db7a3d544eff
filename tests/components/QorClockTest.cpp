/*
 * Exercises the plain panel without its menu: how long its timer lives, when a changed setting
 * reaches the caption, how often it paints, and how presses and hints behave. The panels read an
 * injected time that starts at 12:05:09 UTC, 14:05:09 local, on 1 July 2026, and it moves only
 * when a test moves it. Captions are recomputed by UpdateTime, by a tick or by a press and its
 * end, so the tests change something, trigger one of these and compare the text. QorClockMouse
 * adds a shown window and counts clicks.
 */
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>
#include <memory>
#include <vector>

#include "components/ClockEnvironment.h"
#include "components/QorClock.h"
#include "tests/support/ClockFixture.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using QorClock = test::ClockEnvironmentTest;

TEST_F(QorClock, NewClockHasATimerAndNoText) {
    TQorClock clock(nullptr, true, Environment());
    EXPECT_TRUE(clock.Caption().isEmpty());
    EXPECT_TRUE(clock.UseTimer());
    ASSERT_NE(clock.Timer(), nullptr);
    EXPECT_TRUE(clock.Timer()->Running());
    EXPECT_FALSE(clock.LocalTime);
    EXPECT_FALSE(clock.ShowSeconds);
    EXPECT_FALSE(clock.AM_PM);
    EXPECT_EQ(clock.FTimeZone, TIME_ZONE_INFORMATION{});
    EXPECT_EQ(clock.size(), QSize(185, 41));
}

// The first tick is due at the next whole second of the clock the panels read, and
// brings the first text; nothing in between. Judged on the injected clock, never on
// how long the machine takes.
TEST_F(QorClock, FirstTickComesAtTheNextWholeSecond) {
    TQorClock clock(nullptr, true, Environment());
    clock.LocalTime = true;
    EXPECT_TRUE(clock.Caption().isEmpty()) << "no text before the first tick";
    const int millisecond = clock.Environment().time->GetSystemTime().wMilliseconds;
    // A reading of 250 ms leaves 750 ms to go. Exactly on a second the wait is a full 1000 ms, not
    // zero.
    EXPECT_EQ(clock.Timer()->Remaining(), std::chrono::milliseconds(1000 - millisecond));
    // Handles what is already queued without waiting, so a tick posted by the constructor would
    // show up here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(clock.Caption().isEmpty()) << "nor after the events already due";
    // The tick is raised by hand, so the test need not wait for real time. Timer() hands out a
    // const pointer, hence the cast.
    Q_EMIT const_cast<TSecondTimer*>(clock.Timer())->Ticked();
    EXPECT_EQ(clock.Caption(), u"14:05");
}

TEST_F(QorClock, UseTimerKeepsARunningTimerAndMakesANewOne) {
    TQorClock clock(nullptr, true, Environment());
    const TSecondTimer* first = clock.Timer();
    clock.SetUseTimer(true);
    // Switching on what is already on must not replace the timer, as that would restart its wait.
    EXPECT_EQ(clock.Timer(), first);

    clock.SetUseTimer(false);
    EXPECT_FALSE(clock.UseTimer());
    EXPECT_EQ(clock.Timer(), nullptr);
    clock.SetUseTimer(true);
    // The new timer is not compared with the first one's address, because the allocator may hand
    // out the freed address again.
    ASSERT_TRUE(clock.UseTimer());
    EXPECT_TRUE(clock.Timer()->Running());
}

TEST_F(QorClock, DestroyingFreesTheTimerFirst) {
    auto clock = std::make_unique<TQorClock>(nullptr, true, Environment());
    // A QPointer turns null when its object is destroyed, so it can be asked after the panel is
    // gone.
    QPointer<const TSecondTimer> timer(clock->Timer());
    clock.reset();
    EXPECT_TRUE(timer.isNull());
}

TEST_F(QorClock, OwnerFreesItsClocks) {
    auto owner = std::make_unique<QWidget>();
    QPointer<TQorClock> clock(new TQorClock(owner.get(), true, Environment()));
    owner.reset();
    EXPECT_TRUE(clock.isNull());
}

TEST_F(QorClock, SettingsShowOnlyAtTheNextUpdate) {
    TQorClock clock(nullptr, true, Environment());
    clock.LocalTime = true;
    clock.UpdateTime();
    ASSERT_EQ(clock.Caption(), u"14:05");
    // These are plain public fields, so writing them runs no code in the panel and the caption
    // waits for UpdateTime.
    clock.ShowSeconds = true;
    clock.AM_PM = true;
    EXPECT_EQ(clock.Caption(), u"14:05");
    clock.UpdateTime();
    EXPECT_EQ(clock.Caption(), u"2:05:09 PM");
    clock.LocalTime = false;
    // 540 minutes ahead of 12:05:09 UTC is 21:05:09, shown as 9:05:09 PM.
    clock.FTimeZone.Bias = -540;
    EXPECT_EQ(clock.Caption(), u"2:05:09 PM");
    clock.UpdateTime();
    EXPECT_EQ(clock.Caption(), u"9:05:09 PM");
}

TEST_F(QorClock, RepaintsOnlyWhenTheTextChanges) {
    QWidget window;
    auto* clock = new TQorClock(&window, true, Environment());
    clock->SetUseTimer(false);
    clock->LocalTime = true;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    clock->UpdateTime();
    // Lets the paint for the first text happen before counting starts.
    QApplication::processEvents();
    test::EventCounter paints(clock, QEvent::Paint);
    // The seconds go from 10 to 59 within the minute already shown, which makes 50 updates with an
    // unchanged caption.
    for (WORD second = 10; second < 60; ++second) {
        this->clock.SetLocal(test::At(2026, 7, 1, 14, 5, second));
        clock->UpdateTime();
        // Qt merges pending repaints of a widget into one, so events are handled after each
        // update; otherwise many repaints would be counted as a single one.
        QApplication::processEvents();
    }
    EXPECT_EQ(paints.count, 0) << "a clock without seconds repaints once a minute";
    this->clock.SetLocal(test::At(2026, 7, 1, 14, 6));
    clock->UpdateTime();
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
}

class QorClockMouse : public test::ClockEnvironmentTest {
protected:
    void SetUp() override {
        ClockEnvironmentTest::SetUp();
        clock = new TQorClock(&window, true, Environment());
        clock->SetUseTimer(false);
        clock->LocalTime = true;
        QObject::connect(clock, &TQorClock::Clicked, [this] { ++clicks; });
        // Larger than the panel's default 185 by 41, so a point such as (250, 80) is inside the
        // window but off the panel.
        window.resize(300, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        clock->UpdateTime();
    }
    QWidget window;
    TQorClock* clock = nullptr;
    int clicks = 0;
};

TEST_F(QorClockMouse, PressShowsTheDateAndReleaseTheTime) {
    QTest::mousePress(clock, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clock->Caption(), u"01.07.2026");
    QTest::mouseRelease(clock, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clock->Caption(), u"14:05");
    EXPECT_EQ(clicks, 1);
}

TEST_F(QorClockMouse, ReleaseOutsideEndsTheDateWithoutAClick) {
    QTest::mousePress(clock, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(clock, Qt::LeftButton, {}, QPoint(250, 80));
    EXPECT_EQ(clock->Caption(), u"14:05");
    EXPECT_EQ(clicks, 0);
}

// A release with no press before it still refreshes the caption, which is how the seconds appear,
// but it does not count as a click.
TEST_F(QorClockMouse, ReleaseWithoutPressRecomputesTheTime) {
    clock->ShowSeconds = true;
    QTest::mouseRelease(clock, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clock->Caption(), u"14:05:09");
    EXPECT_EQ(clicks, 0);
}

TEST_F(QorClockMouse, TicksWhileHeldShowTheDate) {
    QTest::mousePress(clock, Qt::LeftButton, {}, QPoint(10, 10));
    // Stands in for a tick: an update during the press must recompute the date and not fall back
    // to the time.
    clock->UpdateTime();
    EXPECT_EQ(clock->Caption(), u"01.07.2026");
    QTest::mouseRelease(clock, Qt::LeftButton, {}, QPoint(10, 10));
}

TEST_F(QorClockMouse, PopupTakingThePointerEndsThePress) {
    std::vector<QPoint> mouseUps;
    QObject::connect(
        clock, &TQorClock::MouseReleased,
        [&](TMouseButton, Qt::KeyboardModifiers, int x, int y) { mouseUps.emplace_back(x, y); });
    QTest::mousePress(clock, Qt::LeftButton, {}, QPoint(10, 10));
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    // popup() returns at once with the menu open, so the checks below see the panel just after it
    // lost the pointer.
    menu.popup(QPoint(50, 50));
    EXPECT_EQ(clock->Caption(), u"14:05");
    // The position (-1, -1) lies outside the panel, so listeners get their release but the panel
    // raises no click.
    EXPECT_EQ(mouseUps, std::vector<QPoint>{QPoint(-1, -1)}) << "ended as a release off the clock";
    menu.close();
    // The real release arrives after the press was already ended and must not complete it as a
    // click.
    QTest::mouseRelease(clock, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 0) << "a cancelled press is no click";
}

TEST_F(QorClockMouse, DeactivatingTheWindowEndsThePress) {
    QTest::mousePress(clock, Qt::LeftButton, {}, QPoint(10, 10));
    QEvent deactivate(QEvent::WindowDeactivate);
    // QWidget passes this event on to its visible children, which is how the panel learns of it.
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(clock->Caption(), u"14:05");
}

TEST_F(QorClockMouse, ReleaseTakenByAnotherWidgetEndsThePress) {
    QWidget other(&window);
    QTest::mousePress(clock, Qt::LeftButton, {}, QPoint(10, 10));
    // The panel gets no release of its own here, yet it must not stay on the date.
    QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clock->Caption(), u"14:05");
    EXPECT_EQ(clicks, 0);
}

TEST_F(QorClock, LooksLikeABevelledPanel) {
    TQorClock clock(nullptr, true, Environment());
    clock.SetUseTimer(false);
    clock.resize(60, 18);
    clock.SetColor(QColor(0, 0, 255));
    clock.SetFontColor(QColor(255, 255, 0));
    QFont bold = clock.font();
    bold.setBold(true);
    clock.setFont(bold);
    clock.LocalTime = true;
    clock.UpdateTime();
    const QImage image = clock.grab().toImage();
    const QRgb light = clock.palette().color(QPalette::Light).rgb();
    const QRgb dark = clock.palette().color(QPalette::Dark).rgb();
    // If the palette gave both shades the same colour, the edge checks below could not tell a
    // raised edge from a sunken one.
    ASSERT_NE(light, dark);
    EXPECT_EQ(image.pixel(5, 0), light) << "outer bevel, top";
    EXPECT_EQ(image.pixel(0, 9), light) << "outer bevel, left";
    EXPECT_EQ(image.pixel(5, 17), dark) << "outer bevel, bottom";
    EXPECT_EQ(image.pixel(59, 9), dark) << "outer bevel, right";
    EXPECT_EQ(image.pixel(5, 1), dark) << "inner bevel, top";
    EXPECT_EQ(image.pixel(58, 9), light) << "inner bevel, right";
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 255)) << "interior";
    bool yellow = false;
    // Columns 2 to 57 and rows 2 to 15 are what two one-pixel bevels leave of 60 by 18. One pixel
    // of pure yellow is enough, since smoothed edges blend with the blue.
    for (int x = 2; x < 58 && !yellow; ++x) {
        for (int y = 2; y < 16 && !yellow; ++y) {
            yellow = image.pixelColor(x, y) == QColor(255, 255, 0);
        }
    }
    EXPECT_TRUE(yellow) << "the caption is drawn in the font colour";
}

// A parent that says whether its controls' hints show, as the window does.
class HintParent : public QWidget, public THintHost {
public:
    explicit HintParent(bool shows) : FShows(shows) {}
    bool ShowHint() const override { return FShows; }

private:
    bool FShows;
};

TEST_F(QorClock, FollowsItsParentsShowHintUnlessTold) {
    struct Case {
        bool parentShows;
        bool parentShowHint;
        bool ownShowHint;
        bool shown;
    };
    // With ParentShowHint set the parent decides and the panel's own ShowHint is ignored; without
    // it only the own value counts. In each case the ignored setting is the opposite of the
    // expected result, so reading the wrong one fails.
    for (const Case& c : {Case{true, true, false, true}, Case{false, true, true, false},
                          Case{false, false, true, true}, Case{true, false, false, false}}) {
        HintParent window(c.parentShows);
        auto* clock = new TQorClock(&window, true, Environment());
        clock->Hint = QStringLiteral("Tokyo");
        clock->ParentShowHint = c.parentShowHint;
        clock->ShowHint = c.ownShowHint;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), clock->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(clock, &help);
        EXPECT_EQ(QToolTip::isVisible(), c.shown)
            << c.parentShows << c.parentShowHint << c.ownShowHint;
    }
}

TEST_F(QorClock, HintIsShownAsWrittenNeverAsMarkup) {
    QWidget window;
    auto* clock = new TQorClock(&window, true, Environment());
    // The spaces at both ends and the tag are there on purpose: Qt would render text that looks
    // like markup, and HTML would drop the outer spaces. The expected text escapes the tag and
    // keeps the spaces with pre-wrap.
    clock->Hint = QStringLiteral(" <b>Tokyo</b> & co ");
    clock->ShowHint = true;
    clock->ParentShowHint = false;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), clock->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(clock, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(),
              u"<p style='white-space:pre-wrap'> &lt;b&gt;Tokyo&lt;/b&gt; &amp; co </p>");

    clock->Hint.clear();
    // Qt hides a tooltip after a short delay, so the check waits instead of asking at once.
    QApplication::sendEvent(clock, &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        << "an empty alias shows no tooltip";
}

}  // namespace
}  // namespace vt
