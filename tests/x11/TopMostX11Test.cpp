// The stay-on-top component in a real X server with a window manager: the window
// manager's "above" state follows TopMost, and the window stays the same window.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "components/TopMost.h"
#include "components/X11Window.h"

namespace vt {
namespace {

std::string Property(WId window, const char* name) {
    const std::string command = "xprop -id " + std::to_string(window) + " " + name;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        out += buffer;
    }
    return out;
}

std::string NetWmState(WId window) {
    return Property(window, "_NET_WM_STATE");
}

// The window manager has taken the window in: it has told the window its frame.
bool IsManaged(WId window) {
    return Property(window, "_NET_FRAME_EXTENTS").find('=') != std::string::npos;
}

bool IsAbove(WId window) {
    return NetWmState(window).find("_NET_WM_STATE_ABOVE") != std::string::npos;
}

TEST(TopMostX11, AboveStateFollowsTopMostAndTheWindowStays) {
    QWidget form;
    form.setWindowFlags(Qt::FramelessWindowHint);
    form.resize(70, 40);
    TTopMost top(&form);
    const WId id = form.winId();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsManaged(id); }, 3000));
    const QRect geometry = form.geometry();
    ASSERT_FALSE(IsAbove(id));

    top.SetTopMost(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsAbove(id); }, 3000)) << NetWmState(id);
    top.SetTopMost(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsAbove(id); }, 3000)) << NetWmState(id);
    top.SetTopMost(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsAbove(id); }, 3000)) << NetWmState(id);

    EXPECT_EQ(form.winId(), id);
    EXPECT_EQ(form.geometry(), geometry);
    EXPECT_TRUE(form.isVisible());
}

TEST(TopMostX11, TopmostBeforeTheFirstShowIsAboveWhenMapped) {
    QWidget form;
    form.setWindowFlags(Qt::FramelessWindowHint);
    TTopMost top(&form);
    top.SetTopMost(true);
    const WId id = form.winId();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsAbove(id); }, 3000)) << NetWmState(id);
    EXPECT_EQ(form.winId(), id);
}

// The window manager's own layer menu sends the same request another client can: the
// component's TopMost, and its owner, follow.
TEST(TopMostX11, FollowsTheWindowManagersLayerChanges) {
    QWidget form;
    form.setWindowFlags(Qt::FramelessWindowHint);
    form.setFixedSize(70, 40);
    TTopMost top(&form);
    std::vector<bool> told;
    QObject::connect(&top, &TTopMost::TopMostChanged, [&](bool above) { told.push_back(above); });
    top.SetTopMost(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsAbove(form.winId()); }, 3000));

    RequestNetWmAbove(form.windowHandle(), false);  // as from the window manager's menu
    EXPECT_TRUE(QTest::qWaitFor([&] { return !top.TopMost(); }, 3000));
    EXPECT_EQ(told, std::vector<bool>{false});
    top.SetTopMost(true);  // the next toggle is right
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsAbove(form.winId()); }, 3000));
}

}  // namespace
}  // namespace vt
