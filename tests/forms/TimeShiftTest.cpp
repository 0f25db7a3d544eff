// The time-shift preview: the wheel and the keys move every clock by quarter hours (an
// hour with Ctrl), no further than two days either way; the clocks then show the moment
// without seconds, in another look, and the title strip the shift; Escape, a middle
// click and a pause bring them back to now. Each zone shows the rules in force at the
// moment shown, a change of its rules inside the span included.
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>
#include <algorithm>
#include <cmath>

#include "FormFixture.h"
#include "services/TimeShift.h"
#include "services/WindowState.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

class TimeShift : public test::FormTest {
protected:
    // A wheel turned over the clock. Qt passes a real wheel event a clock leaves to
    // the window, never a made one: it goes to the window, at the clock's place.
    static void Wheel(QWidget* over, int notches, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* window = over->window();
        const QPointF at = over->mapTo(window, QPointF(5, 5));
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &event);
    }
    // The title strip's shift, without the key back to now after it.
    static QString Title(const TClockForm& form) {
        return form.Label1->text().section(QStringLiteral(" \u00B7 "), 0, 0);
    }
};

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Shifted, the title strip says which key brings the present back, and the clocks stay
// as readable as the present's (WCAG's 4.5:1 for text).
TEST_F(TimeShift, TheShiftedLookSaysHowBackAndStaysReadable) {
    auto form = Start();
    TMyQorClock* local = form->Row().LocalClock();
    EXPECT_GE(Contrast(local->Color(), local->FontColor()), 4.5) << "the present";
    Wheel(local, 1);
    EXPECT_EQ(form->Label1->text(), u"+0:15 \u00B7 Esc");
    EXPECT_GE(Contrast(local->Color(), local->FontColor()), 4.5) << "shifted";
}

// The least opacity the Desktop menu offers blends the clocks with whatever lies below:
// over a white, grey or black desktop the digits keep 3:1 to their panel (WCAG's ratio
// for large text and graphics).
TEST_F(TimeShift, AtHalfOpacityTheClocksStayReadableOverAnyDesktop) {
    auto form = Start();
    const TMyQorClock* local = form->Row().LocalClock();
    const double least = kOpacities[std::size(kOpacities) - 1] / 100.0;
    const auto over = [&](const QColor& colour, const QColor& desktop) {
        const auto mix = [&](double a, double b) { return least * a + (1 - least) * b; };
        return QColor::fromRgbF(static_cast<float>(mix(colour.redF(), desktop.redF())),
                                static_cast<float>(mix(colour.greenF(), desktop.greenF())),
                                static_cast<float>(mix(colour.blueF(), desktop.blueF())));
    };
    for (const QColor desktop : {QColor(Qt::white), QColor(Qt::gray), QColor(Qt::black)}) {
        EXPECT_GE(Contrast(over(local->Color(), desktop), over(local->FontColor(), desktop)), 3.0)
            << desktop.name().toStdString();
    }
}

// Local time is UTC+2 (14:05:09); Zone/Plus9 shows 21:05.
TEST_F(TimeShift, TheWheelAndTheKeysMoveEveryClockAndEscapeBringsThemBack) {
    auto form = Start();
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();
    ChooseZone(*form, added, 2, QStringLiteral("Tokyo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->SavePending(); }, 10000));
    TMyQorClock* local = form->Row().LocalClock();
    ASSERT_EQ(local->Caption(), u"14:05:09");

    Wheel(added, 1);
    EXPECT_EQ(form->TimeShift(), std::chrono::minutes(15));
    EXPECT_EQ(local->Caption(), u"14:20") << "the shifted time, without seconds";
    EXPECT_EQ(added->Caption(), u"21:20");
    EXPECT_EQ(Title(*form), u"+0:15");
    EXPECT_NE(local->Color(), QColor(0, 0, 255)) << "a look that is not the present's";
    EXPECT_TRUE(form->accessibleName().contains(QStringLiteral("+0:15")));

    Wheel(local, 1, Qt::ControlModifier);
    EXPECT_EQ(local->Caption(), u"15:20");
    EXPECT_EQ(Title(*form), u"+1:15");

    added->setFocus();
    QTest::keyClick(added, Qt::Key_PageDown);
    QTest::keyClick(added, Qt::Key_Minus);
    QTest::keyClick(added, Qt::Key_Minus);
    EXPECT_EQ(Title(*form), u"-0:15");
    EXPECT_EQ(added->Caption(), u"20:50");
    QTest::keyClick(added, Qt::Key_Plus);
    EXPECT_EQ(form->TimeShift().count(), 0) << "back at now";
    EXPECT_EQ(local->Caption(), u"14:05:09");
    EXPECT_EQ(Title(*form), u"Vantri.Clock");
    EXPECT_EQ(local->Color(), QColor(0, 0, 255));

    QTest::keyClick(added, Qt::Key_PageUp);
    ASSERT_TRUE(form->TimeShift().count() > 0);
    QTest::keyClick(added, Qt::Key_Escape);
    EXPECT_EQ(form->TimeShift().count(), 0);
    EXPECT_EQ(form->accessibleName(), u"Vantri.Clock");
    EXPECT_FALSE(form->SavePending()) << "nothing of the preview is saved";
}

TEST_F(TimeShift, GoesNoFurtherThanTwoDaysEitherWay) {
    auto form = Start();
    Wheel(form->Row().LocalClock(), 60, Qt::ControlModifier);
    EXPECT_EQ(form->TimeShift(), kMostShift);
    EXPECT_EQ(Title(*form), u"+48:00");
    EXPECT_EQ(form->Row().LocalClock()->Caption(), u"14:05");
    Wheel(form->Row().LocalClock(), -200, Qt::ControlModifier);
    EXPECT_EQ(form->TimeShift(), -kMostShift);
    EXPECT_EQ(Title(*form), u"-48:00");
}

TEST_F(TimeShift, AMiddleClickOrAPauseEndsIt) {
    auto form = Start();
    Wheel(form->Row().LocalClock(), 2);
    ASSERT_EQ(form->TimeShift(), std::chrono::minutes(30));
    QTest::mouseClick(form->Row().LocalClock(), Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(form->TimeShift().count(), 0);

    Wheel(form->Row().LocalClock(), 2);
    auto* idle = form->findChild<QTimer*>(QStringLiteral("ShiftIdle"));
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->isActive());
    EXPECT_EQ(idle->intervalAsDuration(), kShiftIdle);
    idle->start(1);  // the pause, made short
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->TimeShift().count() == 0; }, 10000));

    Wheel(form->Row().LocalClock(), 2);
    RightClick(*form, form->Row().LocalClock());
    EXPECT_EQ(form->TimeShift().count(), 0) << "the menu's commands act on the present";
}

// Test/New_York springs forward on 2027-03-14 at 07:00 UTC; Test/Shift goes from +03
// to +04 for good on 2027-05-31 at 21:00 UTC. A day ahead of the day before, each shows
// its new offset.
TEST_F(TimeShift, EachZoneShowsTheRulesInForceAtTheMomentShown) {
    struct Case {
        const char* zone;
        SYSTEMTIME now;
        const char16_t* shown;
        const char16_t* dayLater;
    };
    for (const Case& c :
         {Case{"Test/New_York", test::At(2027, 3, 13, 12, 0, 0), u"07:00", u"08:00"},
          Case{"Test/Shift", test::At(2027, 5, 31, 12, 0, 0), u"15:00", u"16:00"}}) {
        clock.SetUtc(c.now);
        auto form = StartOn(VT_ZONEINFO_SLIM);
        form->AddItemClick(form.get());
        TMyQorClock* added = form->Row().Clocks().front();
        ChooseZone(*form, added, RowOf(*form, c.zone), QString::fromUtf8(c.zone));
        form->MainTimerTimer(form->MainTimer);  // a new zone shows from the next tick
        EXPECT_EQ(added->Caption(), c.shown) << c.zone;
        Wheel(added, 24, Qt::ControlModifier);
        EXPECT_EQ(added->Caption(), c.dayLater) << c.zone;
        QTest::keyClick(added, Qt::Key_Escape);
        EXPECT_EQ(added->Caption(), c.shown) << c.zone << ": back to now";
    }
}

}  // namespace
}  // namespace vt
