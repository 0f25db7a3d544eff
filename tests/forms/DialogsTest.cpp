/*
 * Drives the time zone dialog and the About box through real key and mouse events, then checks
 * what the clock, the link handler or the message box received. Menu items are triggered inside
 * WithModal, whose zero timer fires once the dialog's own event loop runs. The callback therefore
 * works on the open dialog and must end it, and the line after sees the finished result. The zone
 * tests share a window and one added clock, and right-click that clock before triggering the menu
 * item, since the trigger itself names no clock.
 */
#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>
#include <functional>

#include "FormFixture.h"
#include "forms/About.h"
#include "forms/HomePage.h"
#include "forms/frmTZSelect.h"
#include "tests/support/UrlCatcher.h"

namespace vt {
namespace {

using test::FakeRegistry;

class SelectTimeZone : public test::FormTest {
protected:
    // The base set-up runs first because Start reads the fixture's environment and settings path.
    // The window here uses the default catalogue of three zones, and a system zone that the
    // catalogue lacks.
    void SetUp() override {
        FormTest::SetUp();
        form = Start();
        form->AddItemClick(form.get());
        added = form->Row().Clocks().front();
        RightClick(*form, added);
    }
    // Blocks until the dialog has ended, so expectations on the clock belong after this call and
    // those on the dialog inside act. No right click is made here: the dialog opens for the clock
    // last right-clicked.
    void Select(const std::function<void(TTZSelectDlg&)>& act) {
        test::WithModal<TTZSelectDlg>([this] { form->SelectTZItem->trigger(); }, act);
    }

    std::unique_ptr<TClockForm> form;
    // Points at a clock of the form's row, so it must be fetched again whenever a test replaces
    // form.
    TMyQorClock* added = nullptr;
};

TEST_F(SelectTimeZone, OpensOnTheCatalogueWithTheClocksAlias) {
    Select([](TTZSelectDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"TimeZone Selection");
        EXPECT_EQ(dialog.size(), QSize(320, 194));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        ASSERT_EQ(dialog.TZListBox->count(), 3);
        EXPECT_EQ(dialog.TZListBox->item(0)->text(), u"(UTC+01:00) Zone/Plus1");
        EXPECT_EQ(dialog.TZListBox->item(2)->text(), u"(UTC+09:00) Zone/Plus9");
        // The fixture's system zone is not in the catalogue, so the dialog falls back to row 0.
        // That preselection must not count as a pick, or the alias would turn into the zone's
        // text.
        EXPECT_EQ(dialog.ItemIndex(), 0);
        EXPECT_EQ(dialog.AliasEdit->text(), u"Local time") << "row 0 raised no click";
        EXPECT_EQ(dialog.focusWidget(), dialog.SearchEdit);
        // Tab order runs from OK to Cancel, the search field and the list;
        // ArrowKeysThenTypedAliasThenEnter covers the step from the list to the alias.
        EXPECT_EQ(dialog.OKBtn->nextInFocusChain(), dialog.CancelBtn);
        EXPECT_EQ(dialog.CancelBtn->nextInFocusChain(), dialog.SearchEdit);
        EXPECT_EQ(dialog.SearchEdit->nextInFocusChain(), dialog.TZListBox);
        EXPECT_TRUE(dialog.OKBtn->isDefault());
        dialog.CancelBtn->click();
    });
}

TEST_F(SelectTimeZone, OkAtOnceGivesTheFirstZoneAndKeepsTheAlias) {
    // The key goes to the dialog itself, so it is the default button that answers it.
    Select([](TTZSelectDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    EXPECT_FALSE(added->LocalTime);
    EXPECT_EQ(added->Tag, 0);
    EXPECT_EQ(added->Hint, u"Local time");
    EXPECT_EQ(added->FTimeZone, form->TimeZones()[0]->TZI);
    EXPECT_EQ(added->Caption(), u"14:05") << "the text waits for the next tick";
    // Calls the tick handler directly rather than waiting for the timer. Row 0 has a bias of -60
    // minutes and no daylight saving, so 13:05 there is 12:05 UTC, one hour behind the 14:05 of
    // local time.
    form->MainTimerTimer(form->MainTimer);
    EXPECT_EQ(added->Caption(), u"13:05");
}

TEST_F(SelectTimeZone, ArrowKeysThenTypedAliasThenEnter) {
    Select([](TTZSelectDlg& dialog) {
        dialog.TZListBox->setFocus();
        // The dialog opens on row 0, so the first Down reaches row 1 and the second row 2. The
        // alias follows each move, as nothing has been typed yet.
        QTest::keyClick(dialog.TZListBox, Qt::Key_Down);
        EXPECT_EQ(dialog.AliasEdit->text(), u"(UTC-05:00) Zone/Minus5");
        QTest::keyClick(dialog.TZListBox, Qt::Key_Down);
        EXPECT_EQ(dialog.AliasEdit->text(), u"(UTC+09:00) Zone/Plus9");
        QTest::keyClick(dialog.TZListBox, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.AliasEdit);
        dialog.AliasEdit->selectAll();
        QTest::keyClicks(dialog.AliasEdit, QStringLiteral(" Tokyo <i>office</i> "));
        QTest::keyClick(dialog.AliasEdit, Qt::Key_Return);
    });
    // Tag holds the catalogue row of the chosen zone.
    EXPECT_EQ(added->Tag, 2);
    EXPECT_EQ(added->Hint, u" Tokyo <i>office</i> ") << "taken as typed, not trimmed";
}

TEST_F(SelectTimeZone, PastedLineBreaksBecomeSpaces) {
    Select([](TTZSelectDlg& dialog) {
        dialog.AliasEdit->clear();
        // Each control character becomes one space: CR and LF give the two in the middle, and 0x1A
        // gives the one at the end.
        dialog.AliasEdit->insert(QStringLiteral("Sales call\r\n2024\x1a"));
        EXPECT_EQ(dialog.AliasEdit->text(), u"Sales call  2024 ");
        dialog.OKBtn->click();
    });
    EXPECT_EQ(added->Hint, u"Sales call  2024 ");
}

TEST_F(SelectTimeZone, ClickingARowReplacesTheTypedAlias) {
    Select([](TTZSelectDlg& dialog) {
        // QLineEdit sends no textEdited signal for setText, unlike for the key presses in
        // ATypedAliasSurvivesPickingAZone, where the alias outlives a click on a row.
        dialog.AliasEdit->setText(QStringLiteral("typed first"));
        const QRect row = dialog.TZListBox->visualItemRect(dialog.TZListBox->item(1));
        QTest::mouseClick(dialog.TZListBox->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(dialog.AliasEdit->text(), u"(UTC-05:00) Zone/Minus5");
        dialog.AliasEdit->setText(QStringLiteral("typed again"));
        // Row 1 is already current, so the refill cannot come from a change of row; the click
        // alone has to cause it.
        QTest::mouseDClick(dialog.TZListBox->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(dialog.AliasEdit->text(), u"(UTC-05:00) Zone/Minus5");
        EXPECT_TRUE(dialog.isVisible()) << "a double click does not close the dialog";
        // An emptied alias is stored as it is, with no fallback to the zone's text or the old
        // hint.
        dialog.AliasEdit->clear();
        dialog.OKBtn->click();
    });
    EXPECT_EQ(added->Tag, 1);
    EXPECT_TRUE(added->Hint.isEmpty());
}

TEST_F(SelectTimeZone, CancelOrEscChangesNothing) {
    // Key_unknown is never pressed; it only selects the pass that uses the Cancel button.
    for (auto key : {Qt::Key_Escape, Qt::Key_unknown}) {
        Select([key](TTZSelectDlg& dialog) {
            // Moves the row and the alias first, so that there is a change for the cancel to
            // discard.
            QTest::keyClick(dialog.TZListBox, Qt::Key_Down);
            if (key == Qt::Key_Escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.CancelBtn->click();
            }
        });
        // Tag is 0 both for an untouched clock and for one set to row 0, so LocalTime is what
        // tells a cancel from an OK.
        EXPECT_TRUE(added->LocalTime);
        EXPECT_EQ(added->Tag, 0);
        EXPECT_EQ(added->Hint, u"Local time");
    }
}

// Reopened to change only the alias, the dialog must not move the clock to row 0.
TEST_F(SelectTimeZone, ReopensOnTheClocksOwnZoneScrolledIntoView) {
    FakeRegistry many = test::ThreeZones();
    // Sixty more zones make rows 0 to 62, so row 50 lies far below what the small list can show
    // without scrolling.
    for (int i = 0; i < 60; ++i) {
        many.zones.push_back(
            {"Zone/Extra" + std::to_string(i), test::Text("Extra"), test::TziOfBias(0)});
    }
    // The new window is built and shown before the assignment destroys the old one; added refers
    // to the old row until it is fetched again.
    form = Start(many);
    form->AddItemClick(form.get());
    added = form->Row().Clocks().front();
    RightClick(*form, added);
    Select([](TTZSelectDlg& dialog) {
        dialog.SetItemIndex(50);
        dialog.AliasEdit->setText(QStringLiteral("Far away"));
        dialog.OKBtn->click();
    });
    ASSERT_EQ(added->Tag, 50);
    Select([](TTZSelectDlg& dialog) {
        EXPECT_EQ(dialog.ItemIndex(), 50);
        EXPECT_EQ(dialog.AliasEdit->text(), u"Far away");
        // The rectangle is in viewport coordinates, so it lies within the viewport only if the
        // whole row is showing.
        const QRect row = dialog.TZListBox->visualItemRect(dialog.TZListBox->item(50));
        EXPECT_TRUE(dialog.TZListBox->viewport()->rect().contains(row)) << "scrolled into view";
        dialog.AliasEdit->setText(QStringLiteral("Farther"));
        dialog.OKBtn->click();
    });
    EXPECT_EQ(added->Tag, 50);
    EXPECT_EQ(added->Hint, u"Farther");
}

// A clock still on local time opens on the system's zone, by whatever name the system
// gives it; where the catalogue lacks it, on row 0.
TEST_F(SelectTimeZone, ALocalTimeClockOpensOnTheSystemsZone) {
    for (const auto& [system, row] : {std::pair{"Zone/Minus5", 1}, {"Not/Listed", 0}}) {
        // The window's callback reads this member whenever it asks for the system zone, so it is
        // set before the window starts.
        systemZone = system;
        form = Start();
        form->AddItemClick(form.get());
        added = form->Row().Clocks().front();
        RightClick(*form, added);
        // The copy is needed because C++17 lambdas cannot capture a structured binding by name.
        Select([row = row](TTZSelectDlg& dialog) {
            EXPECT_EQ(dialog.ItemIndex(), row);
            dialog.CancelBtn->click();
        });
        form->close();
    }
}

// Picking a zone fills in the alias only while it is a default one; what the user typed
// stays.
TEST_F(SelectTimeZone, ATypedAliasSurvivesPickingAZone) {
    Select([](TTZSelectDlg& dialog) {
        dialog.AliasEdit->setFocus();
        dialog.AliasEdit->selectAll();
        QTest::keyClicks(dialog.AliasEdit, QStringLiteral("Mom"));
        const QRect row = dialog.TZListBox->visualItemRect(dialog.TZListBox->item(2));
        QTest::mouseClick(dialog.TZListBox->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(dialog.ItemIndex(), 2);
        EXPECT_EQ(dialog.AliasEdit->text(), u"Mom");
        // Goes from row 2 to row 1, so the Down after the field is emptied lands on row 2 again
        // and fills in its text.
        QTest::keyClick(dialog.TZListBox, Qt::Key_Up);
        EXPECT_EQ(dialog.AliasEdit->text(), u"Mom");
        // Emptied by the user, the field takes the zone again.
        dialog.AliasEdit->selectAll();
        QTest::keyClick(dialog.AliasEdit, Qt::Key_Backspace);
        QTest::keyClick(dialog.TZListBox, Qt::Key_Down);
        EXPECT_EQ(dialog.AliasEdit->text(), u"(UTC+09:00) Zone/Plus9");
        dialog.AliasEdit->selectAll();
        QTest::keyClicks(dialog.AliasEdit, QStringLiteral("Mom"));
        dialog.OKBtn->click();
    });
    EXPECT_EQ(added->Tag, 2);
    EXPECT_EQ(added->Hint, u"Mom");
    // Reopened with a typed alias, the alias stays as the user moves through the list.
    Select([](TTZSelectDlg& dialog) {
        QTest::keyClick(dialog.TZListBox, Qt::Key_Up);
        EXPECT_EQ(dialog.AliasEdit->text(), u"Mom");
        dialog.CancelBtn->click();
    });
}

TEST_F(SelectTimeZone, ClocksKeepTickingBehindTheDialog) {
    Select([this](TTZSelectDlg& dialog) {
        clock.Advance(std::chrono::minutes(37));  // 14:42
        // Waiting runs the event loop inside the dialog's callback, which lets the window's own
        // timer tick: 14:05 plus 37 minutes must appear within two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return added->Caption() == u"14:42"; }, 2000));
        dialog.CancelBtn->click();
    });
}

using SelectTimeZoneEmpty = test::FormTest;

// Uses the plain fixture, so no window with three zones is built first.
TEST_F(SelectTimeZoneEmpty, EmptyCatalogueGivesAnEmptyListAndOkChangesNothing) {
    auto form = Start(test::FakeRegistry{});
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();
    RightClick(*form, added);
    test::WithModal<TTZSelectDlg>([&] { form->SelectTZItem->trigger(); },
                                  [](TTZSelectDlg& dialog) {
                                      EXPECT_EQ(dialog.TZListBox->count(), 0);
                                      // With no row to choose, the index is -1, and OK must then
                                      // leave the clock on local time.
                                      EXPECT_EQ(dialog.ItemIndex(), -1);
                                      dialog.OKBtn->click();
                                  });
    EXPECT_TRUE(added->LocalTime);
    EXPECT_EQ(added->Hint, u"Local time");
}

class AboutBox : public test::FormTest {};

TEST_F(AboutBox, ShowsProductMakerLinkAndHint) {
    auto form = Start();
    test::WithModal<TAboutBox>(
        [&] { form->AboutItem->trigger(); },
        [](TAboutBox& about) {
            EXPECT_EQ(about.windowTitle(), u"About");
            EXPECT_EQ(about.size(), QSize(297, 182));
            EXPECT_TRUE(about.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(about.ProductName->text(), u"Vantri.Clock 1.0");
            EXPECT_EQ(about.QorURLLabel1->URL, QString::fromUtf8(kHomePage));
            EXPECT_EQ(about.QorURLLabel1->Cursor(), crURLCursor);
            EXPECT_EQ(about.QorURLLabel1->cursor().shape(), Qt::BitmapCursor);
            EXPECT_EQ(about.Label1->text(),
                      u"HINT: to see the date, \r\npress left mouse button on the clock");
            EXPECT_EQ(about.Copyright->text().count(u'\n'), 1);
            EXPECT_EQ(about.focusWidget(), about.OKButton);
            about.OKButton->click();
        });
}

TEST_F(AboutBox, EnterEscapeAndTheCloseBoxCloseIt) {
    auto form = Start();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        // The callback expects nothing itself; WithModal fails the test if the box is still
        // visible after the key.
        test::WithModal<TAboutBox>([&] { form->AboutItem->trigger(); },
                                   [&](TAboutBox& about) { QTest::keyClick(&about, key); });
    }
    test::WithModal<TAboutBox>([&] { form->AboutItem->trigger(); },
                               [&](TAboutBox& about) {
                                   EXPECT_EQ(about.ProductName->text(), u"Vantri.Clock 1.0")
                                       << "built anew, same content";
                                   about.close();  // the close box
                               });
}

TEST_F(AboutBox, LinkOpensTheHomePageAndTheBoxStaysOpen) {
    // Declared before the catcher, which keeps a pointer to it, so that it is destroyed after the
    // catcher.
    std::vector<std::string> opened;
    test::OpenedUrls catcher(&opened);
    auto form = Start();
    test::WithModal<TAboutBox>([&] { form->AboutItem->trigger(); },
                               [&](TAboutBox& about) {
                                   QTest::mouseClick(about.QorURLLabel1, Qt::LeftButton, {},
                                                     QPoint(3, 3));
                                   EXPECT_TRUE(about.isVisible());
                                   about.OKButton->click();
                               });
    // URL handlers are process-wide, so one left in place would also catch links opened by later
    // tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Comparing the whole list also proves that one click opens the page exactly once.
    EXPECT_EQ(opened, std::vector<std::string>{std::string("open ") + kHomePage});
}

// Where no browser can be started (as on the offscreen platform), the user is given
// the address to copy.
TEST_F(AboutBox, WithoutABrowserTheAddressIsShown) {
    auto form = Start();
    // The fixture's hook records only boxes shown through Application; this one is a real modal
    // QMessageBox, so it has to be accepted here.
    test::WithModal<QMessageBox>(
        [&] { form->HalcItem->trigger(); },
        [&](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains(QString::fromUtf8(kHomePage)));
            EXPECT_TRUE(box.textInteractionFlags() & Qt::TextSelectableByMouse);
            box.accept();
        });
}

}  // namespace
}  // namespace vt
