/*
 * Checks a label that acts as a link: its look, its hand cursor, and what a click does. A click
 * should run the Clicked handler first and then hand the address to the desktop. The catcher takes
 * the opened addresses and writes them into the same list as the handler, so one comparison covers
 * both the calls and their order.
 */
#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtGui/QBitmap>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <string>
#include <vector>

#include "components/QorURLLabel.h"
#include "components/ScreenCursors.h"
#include "tests/support/UrlCatcher.h"

namespace vt {
namespace {

class QorURLLabel : public testing::Test {
protected:
    void SetUp() override {
        label = new TQorURLLabel(&window);
        label->SetCaption(QStringLiteral("Visit vantri.example"));
        label->URL = QStringLiteral("https://vantri.example/clock");
        QObject::connect(label, &TQorURLLabel::Clicked, [this] { steps.push_back("click"); });
        window.resize(300, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Declared before the catcher, which keeps a pointer to it, so the list is destroyed after the
    // catcher.
    std::vector<std::string> steps;
    test::OpenedUrls catcher{&steps};
    QWidget window;
    TQorURLLabel* label = nullptr;
};

TEST_F(QorURLLabel, NewLabelLooksLikeALink) {
    TQorURLLabel fresh(nullptr);
    EXPECT_TRUE(fresh.font().underline());
    EXPECT_EQ(fresh.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Qt sets this attribute when a widget is given a font of its own, so the underline does not
    // depend on the parent's font.
    EXPECT_TRUE(fresh.testAttribute(Qt::WA_SetFont)) << "ParentFont is off";
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_EQ(fresh.Cursor(), crURLCursor);
    EXPECT_TRUE(fresh.URL.isEmpty());
}

TEST_F(QorURLLabel, LinkCursorIsTheHandWithItsHotSpot) {
    const QCursor cursor = label->cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(13, 9));
    const QImage hand = cursor.pixmap().toImage();
    ASSERT_EQ(hand.size(), QSize(32, 32));
    EXPECT_EQ(hand.pixelColor(12, 9), QColor(Qt::black)) << "top of the fingertip";
    EXPECT_EQ(hand.pixelColor(13, 10), QColor(Qt::white));
    EXPECT_EQ(hand.pixelColor(0, 0).alpha(), 0);

    // A second label must find the cursor already registered and leave the first label's cursor
    // intact.
    TQorURLLabel second(&window);
    EXPECT_EQ(second.cursor().shape(), Qt::BitmapCursor) << "every link label shows the hand";
    EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(QorURLLabel, UnregisteredCursorNumberShowsTheArrow) {
    label->SetCursorNumber(4711);
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
    // The other way to miss: this number is registered, but with a name that loads no cursor, and
    // it must fall back to the arrow as well.
    ScreenCursors::Set(4712, LoadCursorA("NO SUCH CURSOR"));
    EXPECT_EQ(ScreenCursors::Get(4712).shape(), Qt::ArrowCursor);
}

TEST_F(QorURLLabel, ClickRunsTheHandlerThenOpensTheAddress) {
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(steps, (std::vector<std::string>{"click", "open https://vantri.example/clock"}));
    EXPECT_TRUE(label->isVisible());
}

TEST_F(QorURLLabel, DisabledLabelOpensNothing) {
    label->setEnabled(false);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    // The mouse click never reaches a disabled widget, whereas this direct call does run the
    // handler. The address must still stay unopened.
    label->Click();
    EXPECT_EQ(steps, (std::vector<std::string>{"click"})) << "only the direct Click's handler";
}

TEST_F(QorURLLabel, PressInsideReleaseOutsideOpensNothing) {
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 20, 3));
    EXPECT_TRUE(steps.empty());
}

TEST_F(QorURLLabel, EmptyAddressIsHandedOnWithoutError) {
    label->URL.clear();
    label->Click();
    // The handler runs as usual, and no "open" entry follows for the empty address.
    EXPECT_EQ(steps, (std::vector<std::string>{"click"}));
}

}  // namespace
}  // namespace vt
