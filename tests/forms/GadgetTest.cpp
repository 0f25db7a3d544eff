// The window and its dialogs as a desktop gadget: fixed size, names for screen readers,
// finding a zone by typing, the keyboard in the dialog, and screens that change.
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QScreen>

#include "FormFixture.h"
#include "forms/Placement.h"
#include "forms/frmTZSelect.h"

#include <cmath>

namespace vt {
namespace {

using Gadget = test::FormTest;

// Opens the zone dialog for the current clock and lets `act` work in it.
void WithZoneDialog(TClockForm& form, const std::function<void(TTZSelectDlg&)>& act) {
    test::WithModal<TTZSelectDlg>([&] { form.SelectTZItem->trigger(); }, act);
}

// Types text a key at a time, whatever its letters (QTest types ASCII only).
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

TEST_F(Gadget, TheWindowHasAFixedSizeAtEveryChange) {
    auto form = Start();
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    form->AddItemClick(form.get());
    EXPECT_EQ(form->size(), QSize(130, 40));
    EXPECT_EQ(form->minimumSize(), QSize(130, 40));
    EXPECT_EQ(form->maximumSize(), QSize(130, 40));
    form->resize(400, 300);
    EXPECT_EQ(form->size(), QSize(130, 40)) << "no one resizes it";
}

TEST_F(Gadget, ClocksAreNamedForScreenReaders) {
    auto form = Start();
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();
    auto name = [](QWidget* clock) {
        return QAccessible::queryAccessibleInterface(clock)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(form->Row().LocalClock()), u"Local time");
    EXPECT_EQ(name(added), u"Local time");
    RightClick(*form, added);
    WithZoneDialog(*form, [](TTZSelectDlg& dialog) {
        dialog.SetItemIndex(2);
        dialog.AliasEdit->setText(QStringLiteral("Tokyo office"));
        dialog.OKBtn->click();
    });
    EXPECT_EQ(name(added), u"Tokyo office, Zone/Plus9");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(added)->text(QAccessible::Value), u"14:05")
        << "the time shown until the next tick";
}

TEST_F(Gadget, EnterPressesTheFocusedButton) {
    auto form = Start();
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();
    RightClick(*form, added);
    WithZoneDialog(*form, [](TTZSelectDlg& dialog) {
        QTest::keyClick(dialog.TZListBox, Qt::Key_Down);
        dialog.CancelBtn->setFocus();
        QTest::keyClick(dialog.CancelBtn, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), mrCancel);
    });
    EXPECT_TRUE(added->LocalTime) << "Cancel changed nothing";
}

TEST_F(Gadget, TheMenuKeysReleaseDoesNotReplaceTheAlias) {
    auto form = Start();
    form->AddItemClick(form.get());
    RightClick(*form, form->Row().Clocks().front());
    WithZoneDialog(*form, [](TTZSelectDlg& dialog) {
        dialog.AliasEdit->setText(QStringLiteral("kept"));
        QTest::keyRelease(dialog.TZListBox, Qt::Key_S);  // pressed in the menu
        EXPECT_EQ(dialog.AliasEdit->text(), u"kept");
        QTest::keyClick(dialog.TZListBox, Qt::Key_Down);  // pressed and released here
        EXPECT_EQ(dialog.AliasEdit->text(), u"(UTC-05:00) Zone/Minus5");
        dialog.CancelBtn->click();
    });
}

// Over the fixture database: zone names, countries, old names and places (through the
// database's link to the zone a place is filed under) find the zone, and OK gives the
// clock its catalogue position, not its row in the filtered list.
TEST_F(Gadget, TypingFindsAZoneAndEnterTakesIt) {
    auto form = StartOn(VT_ZONEINFO_SLIM);
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();
    RightClick(*form, added);
    WithZoneDialog(*form, [&](TTZSelectDlg& dialog) {
        auto selected = [&] { return form->TimeZones()[dialog.ItemIndex()]->KeyName; };
        struct Case {
            const char* typed;
            const char* zone;
            const char* why;  // what the row adds to the zone's name
        };
        for (const Case& c :
             {Case{"kolk", "Test/Kolkata", ""}, Case{"new y", "Test/New_York", ""},
              Case{"INDIA", "Test/Kolkata", " — India"}, Case{"ukraine", "Test/Kyiv", " — Ukraine"},
              Case{"kólk", "Test/Kolkata", ""}, Case{"germany", "Test/Berlin", " — Germany"},
              Case{"kiev", "Test/Kyiv", " — Test/Kiev"}, Case{"delhi", "Test/Kolkata", " — Delhi"},
              Case{"bombay", "Test/Kolkata", " — Bombay"}}) {
            dialog.SearchEdit->clear();
            Type(dialog.SearchEdit, QString::fromUtf8(c.typed));
            ASSERT_NE(dialog.ItemIndex(), -1) << c.typed;
            EXPECT_EQ(selected(), c.zone) << c.typed;
            const QString name =
                QString::fromStdString(form->TimeZones()[dialog.ItemIndex()]->DisplayName);
            EXPECT_EQ(dialog.TZListBox->item(0)->text(), name + QString::fromUtf8(c.why));
        }
        // Typing in the list goes on in the field.
        dialog.SearchEdit->clear();
        dialog.TZListBox->setFocus();
        Type(dialog.TZListBox, QStringLiteral("delhi"));
        EXPECT_EQ(dialog.SearchEdit->text(), u"delhi");
        EXPECT_EQ(dialog.focusWidget(), dialog.SearchEdit);
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Return);
    });
    ASSERT_FALSE(added->LocalTime);
    EXPECT_EQ(form->TimeZones()[added->Tag]->KeyName, "Test/Kolkata");
    EXPECT_NE(added->Tag, 0);
    EXPECT_EQ(added->Hint.toStdString(), form->TimeZones()[added->Tag]->DisplayName);
}

// The places are let go when a dialog closes, and when a menu closes without one; each
// later dialog has them again.
TEST_F(Gadget, EveryDialogHasThePlacesAgain) {
    auto form = StartOn(VT_ZONEINFO_SLIM);
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();
    const auto firstRow = [&](const char* typed) {
        QString row;
        RightClick(*form, added);
        WithZoneDialog(*form, [&](TTZSelectDlg& dialog) {
            Type(dialog.SearchEdit, QString::fromUtf8(typed));
            row = dialog.TZListBox->item(0)->text();
            dialog.CancelBtn->click();
        });
        return row.toStdString();
    };
    EXPECT_EQ(firstRow("bombay"), "(UTC+05:30) Test/Kolkata — Bombay");
    EXPECT_EQ(firstRow("mumbai"), "(UTC+05:30) Test/Kolkata — Mumbai");
    RightClick(*form, added);
    QTest::qWait(300);  // the menu closed without the dialog
    EXPECT_EQ(firstRow("bombay"), "(UTC+05:30) Test/Kolkata — Bombay");
}

TEST_F(Gadget, TheWindowComesBackInsideTheScreen) {
    auto form = Start();
    const QRect area = form->screen()->availableGeometry();
    form->move(area.right() - 10, area.bottom() - 5);
    form->KeepOnScreen();
    EXPECT_TRUE(area.contains(form->frameGeometry())) << "moved back inside";

    while (form->width() <= area.width()) {
        form->AddItemClick(form.get());
    }
    form->move(area.left() + 30, area.top());
    form->KeepOnScreen();
    EXPECT_EQ(form->frameGeometry().right(), area.right()) << "the local clock stays in view";
}

// Snapping is asked for from the menu: till then the window goes where it is dragged.
TEST_F(Gadget, TheTitleStripDragsTheWindowAgainstAnotherWindowsEdge) {
    otherWindows = {QRect(300, 100, 200, 150)};
    auto form = Start();
    form->move(40, 300);
    const QPoint grip(10, 8);
    const auto dragTo = [&](QPoint topLeft) {
        QTest::mouseMove(form.get(), topLeft + grip - form->frameGeometry().topLeft());
    };
    QTest::mousePress(form.get(), Qt::LeftButton, {}, grip);
    dragTo({90, 330});
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(90, 330)) << "follows the pointer";
    dragTo({512, 140});
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(512, 140)) << "no snapping at first";
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, grip);

    form->SnapItem->trigger();
    QTest::mousePress(form.get(), Qt::LeftButton, {}, grip);
    dragTo({511, 140});
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(500, 140)) << "beside the other window";
    dragTo({308, 100 + 150 + 9});
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(300, 250)) << "under it, edges in line";
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, form->mapFromGlobal(QPoint(308, 259)));
    dragTo({90, 330});
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(300, 250)) << "still after the release";

    // A press on a clock holds it for its date: the window stays.
    QTest::mousePress(form->Row().LocalClock(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(form->Row().LocalClock(), QPoint(60, 60));
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(300, 250));
    QTest::mouseRelease(form->Row().LocalClock(), Qt::LeftButton, {}, QPoint(60, 60));
}

// On a scaled screen the window's far edge in device pixels stays within the screen's,
// though position and size are rounded to device pixels each on their own.
TEST(Placement, AWindowEndsWithinAScaledScreen) {
    struct Case {
        int start, size, areaStart, areaSize, origin;
        qreal ratio;
        int expected;
    };
    for (const Case& c : {
             Case{900, 190, 0, 1024, 0, 1.0, 834},      // unscaled: the plain limit
             Case{99999, 190, 0, 512, 0, 1.25, 321},    // 640 pixels wide at 1.25
             Case{99999, 40, 0, 267, 0, 1.5, 226},      // 400 pixels tall at 1.5
             Case{99999, 40, 0, 133, 0, 3.0, 93},       // 400 pixels tall at 3
             Case{-50, 190, 100, 512, 100, 1.25, 100},  // off the near edge
             Case{0, 600, 0, 512, 0, 1.25, -88},        // too wide: its end in view
         }) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", size " << c.size);
        const int start = StartWithin(c.start, c.size, c.areaStart, c.areaSize, c.origin, c.ratio);
        EXPECT_EQ(start, c.expected);
        const long deviceEnd =
            std::lround((start - c.origin) * c.ratio) + std::lround(c.size * c.ratio);
        EXPECT_LE(deviceEnd,
                  std::lround(std::floor((c.areaStart + c.areaSize - c.origin) * c.ratio)));
    }
}

}  // namespace
}  // namespace vt
