/*
 * Checks what a mouse button does to a panel that has a popup menu, and in what order. The fixture
 * connects to the menu's aboutToShow and to the panel's MouseReleased and RightClicked, and each
 * handler adds a word to one shared list. The tests compare that list whole, so a missing, extra
 * or misplaced step fails.
 */
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <string>
#include <vector>

#include "components/MyClock.h"
#include "tests/support/ClockFixture.h"

namespace vt {
namespace {

class MyClock : public test::ClockEnvironmentTest {
protected:
    void SetUp() override {
        ClockEnvironmentTest::SetUp();
        clock = new TMyQorClock(&window, true, Environment());
        clock->SetUseTimer(false);
        clock->resize(60, 18);
        clock->PopupMenu = &menu;
        menu.addAction(QStringLiteral("&Add clock"));
        QObject::connect(&menu, &QMenu::aboutToShow, [this] { steps.push_back("menu"); });
        QObject::connect(
            clock, &TQorClock::MouseReleased,
            [this](TMouseButton, Qt::KeyboardModifiers, int, int) { steps.push_back("mouse up"); });
        QObject::connect(clock, &TMyQorClock::RightClicked, [this] {
            EXPECT_FALSE(menu.isVisible()) << "the handler runs before the menu opens";
            steps.push_back("right click");
        });
        window.move(100, 100);
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A test may end with the menu still open; it is closed here before the members are destroyed.
    void TearDown() override { menu.close(); }

    QWidget window;
    QMenu menu;
    TMyQorClock* clock = nullptr;
    std::vector<std::string> steps;
};

TEST_F(MyClock, RightReleaseRaisesMouseUpThenRightClickThenOpensTheMenuThere) {
    QTest::mousePress(clock, Qt::RightButton, {}, QPoint(20, 7));
    EXPECT_TRUE(steps.empty()) << "nothing happens on the press";
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseRelease(clock, Qt::RightButton, {}, QPoint(20, 7));
    EXPECT_EQ(steps, (std::vector<std::string>{"mouse up", "right click", "menu"}));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), clock->mapToGlobal(QPoint(20, 7)));
}

TEST_F(MyClock, WithoutAHandlerTheMenuStillOpens) {
    // A null receiver and slot remove every connection to this one signal, so the fixture's "mouse
    // up" and "menu" entries still arrive.
    QObject::disconnect(clock, &TMyQorClock::RightClicked, nullptr, nullptr);
    QTest::mouseClick(clock, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(steps, (std::vector<std::string>{"mouse up", "menu"}));
}

TEST_F(MyClock, LeftAndMiddleReleasesNeverRaiseRightClick) {
    QTest::mouseClick(clock, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(clock, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(steps, (std::vector<std::string>{"mouse up", "mouse up"}));
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(MyClock, QtsOwnContextMenuEventOpensNothing) {
    // Sent by hand, because a platform may deliver this event besides the button events. If the
    // panel answered both, one right click would open the menu twice.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            clock->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(clock, &event);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(menu.isVisible());
}

}  // namespace
}  // namespace vt
