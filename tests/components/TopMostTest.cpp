/*
 * Checks TTopMost at two levels. The fixture tests put a recording function in SetWindowPosHook,
 * so they compare only which insert-after handles the component asks for and in what order. The
 * TopMostWindow tests leave the hook alone and read the flags, handle and geometry of a real Qt
 * window, shown or still hidden.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "components/TopMost.h"
#include "tests/support/ScopedOverride.h"

namespace vt {
namespace {

class TopMost : public testing::Test {
protected:
    QWidget form;
    std::vector<HWND> calls;
    // Declared after form and calls, which the lambda uses: members are destroyed in reverse
    // order, so the override object goes before them.
    test::ScopedOverride<TSetWindowPosHook> stacking{
        &SetWindowPosHook, [this](HWND window, HWND insertAfter, UINT flags) {
            EXPECT_EQ(window, form.windowHandle());
            EXPECT_EQ(flags, SWP_NOMOVE | SWP_NOSIZE);
            calls.push_back(insertAfter);
        }};
};

TEST_F(TopMost, NewComponentLeavesTheWindowAlone) {
    TTopMost top(&form);
    EXPECT_FALSE(top.TopMost());
    EXPECT_NE(form.windowHandle(), nullptr) << "the native window exists from construction on";
    EXPECT_TRUE(calls.empty());
}

TEST_F(TopMost, EachChangeMakesOneCall) {
    TTopMost top(&form);
    // A new component is already not topmost, so this request changes nothing and must not reach
    // the hook.
    top.SetTopMost(false);
    EXPECT_TRUE(calls.empty());
    top.SetTopMost(true);
    top.SetTopMost(true);
    top.SetTopMost(false);
    EXPECT_EQ(calls, (std::vector<HWND>{HWND_TOPMOST, HWND_NOTOPMOST}));
}

TEST_F(TopMost, DesignModeNeverMakesTheWindowTopmost) {
    TTopMost top(&form);
    // In design mode the property still reads back as true, but the handle passed on is
    // HWND_NOTOPMOST.
    top.DesignMode = true;
    top.SetTopMost(true);
    EXPECT_TRUE(top.TopMost());
    EXPECT_EQ(calls, (std::vector<HWND>{HWND_NOTOPMOST}));
}

TEST_F(TopMost, DestroyingTheComponentLeavesTheWindowAlone) {
    auto top = std::make_unique<TTopMost>(&form);
    top->SetTopMost(true);
    // Drops the call that SetTopMost made, so that only calls from the destructor would be left to
    // count.
    calls.clear();
    top.reset();
    EXPECT_TRUE(calls.empty());
}

TEST_F(TopMost, OwnerMustBeAWindow) {
    // A widget with a parent is not a window of its own, so it is refused just as null is.
    QWidget child(&form);
    EXPECT_THROW(TTopMost{&child}, std::invalid_argument);
    EXPECT_THROW(TTopMost{nullptr}, std::invalid_argument);
}

TEST(TopMostWindow, StaysOnTopWithoutANewNativeWindow) {
    QWidget form;
    form.setWindowFlags(Qt::FramelessWindowHint);
    TTopMost top(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Taken before the changes for comparison: QWidget::setWindowFlags would hide a shown widget
    // and could give it another native window.
    QWindow* const window = form.windowHandle();
    const WId id = form.winId();
    const QRect geometry = form.geometry();
    top.SetTopMost(true);
    EXPECT_TRUE(window->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->flags() & Qt::FramelessWindowHint);
    top.SetTopMost(false);
    EXPECT_FALSE(window->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.windowHandle(), window);
    EXPECT_EQ(form.winId(), id);
    EXPECT_EQ(form.geometry(), geometry);
    EXPECT_TRUE(form.isVisible());
}

TEST(TopMostWindow, HiddenWindowIsMadeTopmostWhenItShows) {
    QWidget form;
    TTopMost top(&form);
    top.SetTopMost(true);
    top.SetTopMost(false);
    top.SetTopMost(true);
    const WId id = form.winId();
    EXPECT_FALSE(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint) << "not yet";
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint) << "the last request";
    EXPECT_EQ(form.winId(), id);
}

}  // namespace
}  // namespace vt
