// The zone dialog's search field on its own: a hand-made search over four zones.
#include <QtGui/QAccessible>
#include <QtTest/QTest>

#include "FormFixture.h"
#include "core/search/ZoneSearch.h"
#include "forms/frmTZSelect.h"

namespace vt {
namespace {

class ZoneSearchField : public test::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        search.Add(0, "Europe/Berlin", TNameKind::Zone);
        search.Add(0, "Germany", TNameKind::Country);
        search.Add(1, "Asia/Kolkata", TNameKind::Zone);
        search.Add(1, "Delhi", TNameKind::City, 11'000'000);
        search.Add(1, "India", TNameKind::Country);
        search.Add(2, "Asia/Tokyo", TNameKind::Zone);
        search.Add(2, "Tokyo", TNameKind::City, 22'000'000);
        search.Add(3, "UTC", TNameKind::Zone);
    }

    // Opens the dialog on the zone at `openOn` and lets `act` work in it; the modal
    // result.
    int Run(int openOn, const std::function<void(TTZSelectDlg&)>& act) {
        TTZSelectDlg dialog(nullptr);
        dialog.SetZones(names, &search);
        dialog.SetAlias(QStringLiteral("Local time"));
        dialog.OpenOn(openOn);
        int result = 0;
        test::WithModal<TTZSelectDlg>([&] { result = dialog.exec(); }, act);
        chosen = dialog.ItemIndex();
        return result;
    }

    std::vector<QString> Rows(const TTZSelectDlg& dialog) {
        std::vector<QString> rows;
        for (int i = 0; i < dialog.TZListBox->count(); ++i) {
            rows.push_back(dialog.TZListBox->item(i)->text());
        }
        return rows;
    }

    const std::vector<QString> names = {
        QStringLiteral("(UTC+01:00) Europe/Berlin"), QStringLiteral("(UTC+05:30) Asia/Kolkata"),
        QStringLiteral("(UTC+09:00) Asia/Tokyo"), QStringLiteral("(UTC+00:00) UTC")};
    TZoneSearch search{4};
    int chosen = -1;
};

TEST_F(ZoneSearchField, FiltersAsTypedBestFirstAndArrowsMoveInTheList) {
    const int result = Run(3, [&](TTZSelectDlg& dialog) {
        EXPECT_EQ(dialog.focusWidget(), dialog.SearchEdit);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(dialog.SearchEdit)
                         ->text(QAccessible::Name)
                         .isEmpty())
            << "named for screen readers";
        EXPECT_EQ(Rows(dialog), names) << "the whole catalogue in its order";

        QTest::keyClicks(dialog.SearchEdit, QStringLiteral("i"));
        // "india" starts a word (a country) before "delhi" holds an i; among those
        // inside a word, the bigger place first.
        EXPECT_EQ(Rows(dialog),
                  (std::vector<QString>{QStringLiteral("(UTC+05:30) Asia/Kolkata — India"),
                                        QStringLiteral("(UTC+09:00) Asia/Tokyo"),
                                        QStringLiteral("(UTC+01:00) Europe/Berlin")}));
        EXPECT_EQ(dialog.ItemIndex(), 1) << "the best match is selected";
        EXPECT_EQ(dialog.AliasEdit->text(), names[1]) << "and the alias follows it";
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Down);
        EXPECT_EQ(dialog.ItemIndex(), 2);
        EXPECT_EQ(dialog.focusWidget(), dialog.SearchEdit) << "the field keeps the focus";
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Up);
        EXPECT_EQ(dialog.ItemIndex(), 1);

        dialog.SearchEdit->clear();
        EXPECT_EQ(Rows(dialog), names);
        EXPECT_EQ(dialog.ItemIndex(), 1) << "the zone last selected stays selected";
        QTest::keyClicks(dialog.SearchEdit, QStringLiteral("DELHI"));
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Return);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(chosen, 1) << "a catalogue position, not the filtered row";
}

TEST_F(ZoneSearchField, NoMatchCannotBeTakenAndEscapeClearsBeforeItCancels) {
    const int result = Run(2, [&](TTZSelectDlg& dialog) {
        QTest::keyClicks(dialog.SearchEdit, QStringLiteral("xyzzy"));
        ASSERT_EQ(dialog.TZListBox->count(), 1);
        // What was typed is isolated: Arabic typed into an English sentence keeps its order.
        EXPECT_EQ(dialog.TZListBox->item(0)->text(), u"No zone matches “\u2068xyzzy\u2069”");
        EXPECT_EQ(dialog.TZListBox->item(0)->flags(), Qt::NoItemFlags);
        EXPECT_EQ(dialog.ItemIndex(), -1);
        EXPECT_FALSE(dialog.OKBtn->isEnabled());
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Return);
        ASSERT_TRUE(dialog.isVisible()) << "Enter took nothing";

        QTest::keyClick(dialog.SearchEdit, Qt::Key_Escape);
        ASSERT_TRUE(dialog.isVisible()) << "the first Escape clears the field";
        EXPECT_TRUE(dialog.SearchEdit->text().isEmpty());
        EXPECT_EQ(Rows(dialog), names);
        EXPECT_EQ(dialog.ItemIndex(), 2) << "the zone it opened on";
        EXPECT_TRUE(dialog.OKBtn->isEnabled());
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(result, mrCancel);
}

// What the search selected on its way to a text that matches nothing is no choice of the
// user's: Escape brings back the zone the dialog opened on, or the one the user last
// picked, with its alias; while nothing matches, the alias names no zone.
TEST_F(ZoneSearchField, EscapeBringsBackTheUsersZoneNeverAPartialMatch) {
    const QString tokyo = names[2];
    int picked = -1;
    Run(2, [&](TTZSelectDlg& dialog) {
        dialog.SetAlias(tokyo);  // a clock showing Tokyo, named by default
        QTest::keyClicks(dialog.SearchEdit, QStringLiteral("Ind"));
        EXPECT_EQ(dialog.ItemIndex(), 1) << "India's zone, on the way";
        EXPECT_EQ(dialog.AliasEdit->text(), names[1]);
        QTest::keyClicks(dialog.SearchEdit, QStringLiteral("igo"));
        EXPECT_EQ(dialog.ItemIndex(), -1) << "nothing matches";
        EXPECT_TRUE(dialog.AliasEdit->text().isEmpty()) << dialog.AliasEdit->text().toStdString();
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Escape);
        EXPECT_EQ(dialog.ItemIndex(), 2);
        EXPECT_EQ(dialog.AliasEdit->text(), tokyo);

        // A zone the user picks in the list is theirs: Escape after a search brings it back.
        QTest::keyClicks(dialog.SearchEdit, QStringLiteral("asia"));
        const int best = dialog.ItemIndex();
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Down);  // a move in the list is a pick
        picked = dialog.ItemIndex();
        ASSERT_TRUE(picked != best && picked != -1);
        QTest::keyClicks(dialog.SearchEdit, QStringLiteral("xyz"));
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Escape);
        EXPECT_EQ(dialog.ItemIndex(), picked);
        EXPECT_EQ(dialog.AliasEdit->text(), names[static_cast<std::size_t>(picked)]);

        // An alias the user typed stays through it all.
        dialog.AliasEdit->clear();
        QTest::keyClicks(dialog.AliasEdit, QStringLiteral("Team"));
        QTest::keyClicks(dialog.SearchEdit, QStringLiteral("xyz"));
        QTest::keyClick(dialog.SearchEdit, Qt::Key_Escape);
        EXPECT_EQ(dialog.AliasEdit->text(), u"Team");
        dialog.OKBtn->click();
    });
    EXPECT_EQ(chosen, picked);
}

}  // namespace
}  // namespace vt
