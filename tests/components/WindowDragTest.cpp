/*
 * Tests edge snapping first as plain geometry and then through a live drag. SnapToEdges gets a
 * window rectangle, the screen areas and the other windows, and returns the top left where the
 * window should settle. TWindowDrag is then taken through Start, Follow and End on a real window,
 * once for each edge of each screen, with positions derived from the screen's available area.
 */
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <vector>

#include "components/EdgeSnap.h"
#include "components/WindowDrag.h"

namespace vt {
namespace {

TEST(EdgeSnap, SettlesAgainstTheNearestEdgeWithinReach) {
    const std::vector<QRect> oneScreen{QRect(0, 0, 800, 600)};
    // A second screen to the right of the first, its top lower down.
    const std::vector<QRect> twoScreens{QRect(0, 0, 800, 600), QRect(800, 100, 800, 600)};
    const std::vector<QRect> noWindows;
    // Covers x from 300 to 500 and y from 200 to 300; the expected positions beside, above and
    // below it follow from these edges.
    const std::vector<QRect> oneWindow{QRect(300, 200, 200, 100)};
    struct Case {
        const char* what;
        QPoint wanted;  // the top left of a window of 100 by 40
        // Both lists are held by reference. The one written as a temporary in the table lives as
        // long as cases does, because the aggregate is initialised with braces.
        const std::vector<QRect>& areas;
        const std::vector<QRect>& others;
        QPoint settled;
    };
    // A reach of 12 px still snaps and 13 px does not, on either side of an edge. Each axis
    // settles by itself: at (306, 158) the left edge is 6 px from 300 and the bottom, at 198, is 2
    // px from 200, which gives (300, 160). Another window counts only when it is near on the other
    // axis too: x = 509 snaps to 500 at y = 220, but stays free at y = 420, well below the
    // window's end at 300.
    const Case cases[] = {
        {"left edge 12 px in", {12, 300}, oneScreen, noWindows, {0, 300}},
        {"left edge 13 px in: free", {13, 300}, oneScreen, noWindows, {13, 300}},
        {"left edge 12 px out", {-12, 300}, oneScreen, noWindows, {0, 300}},
        {"right edge", {800 - 100 - 7, 300}, oneScreen, noWindows, {700, 300}},
        {"top edge", {300, 5}, oneScreen, noWindows, {300, 0}},
        {"bottom edge", {300, 600 - 40 - 11}, oneScreen, noWindows, {300, 560}},
        {"a corner", {-3, 600 - 40 + 4}, oneScreen, noWindows, {0, 560}},
        {"the middle: free", {350, 280}, oneScreen, noWindows, {350, 280}},
        {"the second screen's top", {1000, 108}, twoScreens, noWindows, {1000, 100}},
        {"where the screens meet", {795, 300}, twoScreens, noWindows, {800, 300}},
        {"the first screen's bottom, not the second's top",
         {300, 555},
         twoScreens,
         noWindows,
         {300, 560}},
        {"beside a window, on its right", {509, 220}, oneScreen, oneWindow, {500, 220}},
        {"beside a window, on its left", {300 - 100 - 10, 220}, oneScreen, oneWindow, {200, 220}},
        {"on top of a window, left edges in line",
         {306, 200 - 40 - 2},
         oneScreen,
         oneWindow,
         {300, 160}},
        {"under a window, right edges in line", {397, 309}, oneScreen, oneWindow, {400, 300}},
        {"a window far above or below draws nothing", {509, 420}, oneScreen, oneWindow, {509, 420}},
        {"the nearer edge wins: the window's",
         {497, 230},
         oneScreen,
         std::vector<QRect>{QRect(300, 200, 200, 100), QRect(0, 0, 606, 10)},
         {500, 230}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnapToEdges(QRect(c.wanted, QSize(100, 40)), c.areas, c.others), c.settled)
            << c.what;
    }
}

// On every screen Qt reports: the test runs on one screen, and on two of device pixel
// ratios 1 and 2 (tests/components/two-screens.json), and under QT_SCALE_FACTOR=2.
TEST(WindowDrag, SnapsAtEachEdgeOfEveryScreenWithinTwelvePixels) {
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(100, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // No other windows are reported, so only the screen's edges can attract the window.
    TWindowDrag drag(
        window, [](const QWindow*) { return std::vector<QRect>{}; }, /*compositorPlaces=*/false);
    drag.SetSnapping(true);
    // Where the pointer holds the window, measured from its top left. Adding it to a wanted top
    // left gives the pointer position that Start and Follow take.
    const QPoint grip(10, 8);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // Half the window's 100 by 40 is taken off, so the window itself is centred and each edge
        // is approached along one axis.
        const QPoint middle = area.center() - QPoint(50, 20);
        struct Edge {
            const char* name;
            QPoint away;  // from the middle to 12 px short of the edge
            QPoint against;
        };
        // The far edges use x plus width and y plus height because QRect::right() and bottom() are
        // one less than that.
        const Edge edges[] = {
            {"left", {area.left() + 12, middle.y()}, {area.left(), middle.y()}},
            {"right",
             {area.x() + area.width() - 100 - 12, middle.y()},
             {area.x() + area.width() - 100, middle.y()}},
            {"top", {middle.x(), area.top() + 12}, {middle.x(), area.top()}},
            {"bottom",
             {middle.x(), area.y() + area.height() - 40 - 12},
             {middle.x(), area.y() + area.height() - 40}},
        };
        for (const Edge& edge : edges) {
            SCOPED_TRACE(testing::Message() << screen->name().toStdString() << " at "
                                            << screen->devicePixelRatio() << ": " << edge.name);
            window.move(middle);
            drag.Start(middle + grip);
            // One pixel further from the edge leaves the window where the pointer puts it.
            const QPoint oneMore =
                edge.away +
                (middle - edge.away) / std::max(1, (middle - edge.away).manhattanLength());
            // The difference to the middle lies along one axis, so dividing it by its Manhattan
            // length leaves a step of one pixel. On an area of 800 by 600 at the origin, middle is
            // (349, 279) and the left edge's away is (12, 279): the step is (1, 0) and oneMore is
            // (13, 279), just out of reach. The max keeps the divisor from being zero.
            ASSERT_TRUE(drag.Follow(oneMore + grip));
            EXPECT_EQ(window.frameGeometry().topLeft(), oneMore);
            // Same drag, with the pointer one pixel nearer: the window now jumps the remaining 12
            // px to the edge.
            drag.Follow(edge.away + grip);
            EXPECT_EQ(window.frameGeometry().topLeft(), edge.against);
            drag.End();
            EXPECT_FALSE(drag.Follow(middle + grip)) << "no drag after its end";
            EXPECT_EQ(window.frameGeometry().topLeft(), edge.against);
        }
    }
}

}  // namespace
}  // namespace vt
