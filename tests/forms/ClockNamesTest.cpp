// Names under the clocks: off by default, each clock's alias under its time once on,
// following a rename, elided when long, in the language's direction; the day a clock
// is in where it is not the local clock's, turning at the zone's midnight; the offset
// from local time in each tooltip; and the choice kept with the window.
#include <QtCore/QLocale>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>

#include "FormFixture.h"
#include "services/WindowState.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

class ClockNames : public test::FormTest {
protected:
    static TNameLine* Line(const TClockForm& form, const TMyQorClock* clock) {
        return form.Row().NameLineOf(clock);
    }
};

TEST_F(ClockNames, ShowUnderEachClockOnceTurnedOnFollowRenamesAndAreKept) {
    auto form = Start();
    form->PlaceAtStart();
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();
    ChooseZone(*form, added, 2, QStringLiteral("Tokyo office"));
    EXPECT_FALSE(form->ShowNamesItem->isChecked()) << "off by default: the window keeps its look";
    EXPECT_EQ(form->height(), 40);
    EXPECT_EQ(Line(*form, added), nullptr);

    form->ShowNamesItem->trigger();
    EXPECT_TRUE(form->ShowNamesItem->isChecked());
    EXPECT_EQ(form->height(), 40 + kNameLineHeight);
    TNameLine* name = Line(*form, added);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Name(), u"Tokyo office");
    EXPECT_EQ(InWindow(name), QRect(added->x(), 40, added->width(), kNameLineHeight));
    ASSERT_NE(Line(*form, form->Row().LocalClock()), nullptr);
    EXPECT_EQ(Line(*form, form->Row().LocalClock())->Name(), u"Local time");
    EXPECT_EQ(added->geometry().height(), 18) << "the clocks keep their size";

    ChooseZone(*form, added, 1, QStringLiteral("New York desk"));
    EXPECT_EQ(Line(*form, added)->Name(), u"New York desk") << "a rename shows at once";
    EXPECT_EQ(form->findChildren<TNameLine*>().size(), 2) << "one line a clock, no stray one";

    // Kept in the window's side file, not the settings file, and back after a restart.
    form->close();
    const std::optional<TWindowState> state = ReadWindowState(FileBytes(kWindowStateSuffix));
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->showNames);
    EXPECT_EQ(FileBytes().find("names"), std::string::npos);
    form = Start();
    form->PlaceAtStart();
    EXPECT_TRUE(form->ShowNamesItem->isChecked());
    EXPECT_EQ(form->height(), 40 + kNameLineHeight);
    ASSERT_NE(Line(*form, form->Row().Clocks().front()), nullptr);
    EXPECT_EQ(Line(*form, form->Row().Clocks().front())->Name(), u"New York desk");

    form->ShowNamesItem->trigger();
    EXPECT_EQ(form->height(), 40);
    EXPECT_EQ(Line(*form, form->Row().Clocks().front()), nullptr);
}

// A clock given a zone with nothing typed has the dialog's row as its alias,
// "(UTC+09:00) Asia/Tokyo": its line names the place instead, as the user's language
// writes it, whatever offset the row read when it was chosen. A typed alias stays.
TEST_F(ClockNames, AClockWithoutATypedAliasIsNamedByItsPlace) {
    test::FakeRegistry registry;
    registry.zones = {
        {"America/New_York", test::Text("(UTC-05:00) America/New_York"), test::TziOfBias(300)},
        {"Asia/Tokyo", test::Text("(UTC+09:00) Asia/Tokyo"), test::TziOfBias(-540)}};
    struct Case {
        const char* language;
        const char* alias;
        const char16_t* name;
    };
    for (const Case& c :
         {Case{"en_US", "(UTC+09:00) Asia/Tokyo", u"Tokyo"},
          Case{"ja_JP", "(UTC+09:00) Asia/Tokyo", u"東京"},
          Case{"ru_RU", "(UTC+09:00) Asia/Tokyo", u"Токио"},
          Case{"en_US", "(UTC-04:00) America/New_York", u"New York"}, Case{"en_US", "", u"Tokyo"},
          Case{"ja_JP", "Tokyo office", u"Tokyo office"}}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.language)));
        auto form = Start(registry);
        form->ShowNamesItem->trigger();
        form->AddItemClick(form.get());
        TMyQorClock* added = form->Row().Clocks().front();
        const int row = QString::fromUtf8(c.alias).contains(u"New_York") ? 0 : 1;
        ChooseZone(*form, added, row, QString::fromUtf8(c.alias));
        ASSERT_NE(Line(*form, added), nullptr);
        EXPECT_EQ(Line(*form, added)->Name(), QString::fromUtf16(c.name))
            << c.language << " " << c.alias;
        EXPECT_EQ(added->Hint, QString::fromUtf8(c.alias)) << "the alias stays as it was set";
        form->close();
        QLocale::setDefault(QLocale::c());
    }
}

// While names show, a clock is as wide as a name of sixteen characters needs, the name
// whole in the window's small text; a day marker stands apart; names off, the widths
// are 70 and 60 again.
TEST_F(ClockNames, ANameOfSixteenCharactersShowsWholeAndNamesOffKeepTheWidths) {
    auto form = Start();
    form->ShowNamesItem->trigger();
    for (const char16_t* alias : {u"Bureau New York!", u"Sales team Tokyo", u"Bureau à Québec",
                                  u"Офис в Москве №2", u"東京オフィスの会議室"}) {
        form->AddItemClick(form.get());
        ChooseZone(*form, form->Row().Clocks().back(), 2, QString::fromUtf16(alias));
    }
    int width = 0;
    for (TMyQorClock* clock : form->Row().Clocks()) {
        const TNameLine* line = Line(*form, clock);
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->text().contains(QChar(0x2026))) << line->Name().toStdString();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
            << line->Name().toStdString();
        EXPECT_GE(QFontInfo(line->font()).pixelSize(), QFontInfo(form->font()).pixelSize());
        EXPECT_GE(clock->width(), kAddedClockWidth);
        EXPECT_EQ(line->Marker(), u"") << "the same day as here";
        width += clock->width();
    }
    width += form->Row().LocalClock()->width();
    EXPECT_EQ(form->width(), width) << "the window follows its clocks";

    form->ShowNamesItem->trigger();
    EXPECT_EQ(form->width(), 70 + 60 * 5);
    for (TMyQorClock* clock : form->Row().Clocks()) {
        EXPECT_EQ(clock->width(), 60);
    }
}

TEST_F(ClockNames, ALongNameIsElidedWithTheWholeOfItInTheTooltip) {
    auto form = Start();
    form->ShowNamesItem->trigger();
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();
    const QString alias = QStringLiteral("The office of our partners in Tokyo");
    ChooseZone(*form, added, 2, alias);
    TNameLine* name = Line(*form, added);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().contains(QChar(0x2026))) << name->text().toStdString();
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width());
    EXPECT_TRUE(name->toolTip().contains(alias)) << name->toolTip().toStdString();
}

TEST_F(ClockNames, ReadRightToLeftUnderSuchALanguage) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    auto form = Start();
    form->ShowNamesItem->trigger();
    const Qt::LayoutDirection direction = Line(*form, form->Row().LocalClock())->layoutDirection();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(direction, Qt::RightToLeft);
}

// Local time is UTC+2; Zone/Plus9 is UTC+9, Zone/Minus5 UTC-5.
TEST_F(ClockNames, TheDayAClockIsInTurnsAtItsZonesMidnight) {
    clock.SetUtc(test::At(2026, 7, 1, 14, 59, 59));  // 16:59:59 here, 23:59:59 at UTC+9
    auto form = Start();
    form->ShowNamesItem->trigger();
    form->AddItemClick(form.get());
    form->AddItemClick(form.get());
    TMyQorClock* ahead = form->Row().Clocks()[0];
    TMyQorClock* behind = form->Row().Clocks()[1];
    ChooseZone(*form, ahead, 2, QStringLiteral("Tokyo"));
    ChooseZone(*form, behind, 1, QStringLiteral("Lima"));
    EXPECT_EQ(Line(*form, ahead)->Marker(), u"");

    clock.Advance(std::chrono::seconds(1));  // midnight at UTC+9
    form->MainTimerTimer(form->MainTimer);
    const QLocale locale;
    EXPECT_EQ(Line(*form, ahead)->Marker(), locale.positiveSign() + QStringLiteral("1"));
    EXPECT_EQ(Line(*form, behind)->Marker(), u"");
    EXPECT_TRUE(Line(*form, ahead)->text().startsWith(QChar(0x2068) + QStringLiteral("Tokyo")));

    clock.SetUtc(test::At(2026, 7, 1, 22, 0, 0));  // midnight here, 17:00 at UTC-5
    form->MainTimerTimer(form->MainTimer);
    EXPECT_EQ(Line(*form, behind)->Marker(), locale.negativeSign() + QStringLiteral("1"));
    EXPECT_EQ(Line(*form, ahead)->Marker(), u"");
}

TEST_F(ClockNames, TooltipsTellHowFarEachClockIsFromLocalTime) {
    auto form = Start();
    form->AddItemClick(form.get());
    form->AddItemClick(form.get());
    ChooseZone(*form, form->Row().Clocks()[0], 2, QStringLiteral("Tokyo"));
    ChooseZone(*form, form->Row().Clocks()[1], 1, QStringLiteral("Lima"));
    form->MainTimerTimer(form->MainTimer);
    EXPECT_EQ(form->Row().Clocks()[0]->HintDetail, u"7 h ahead");
    EXPECT_EQ(form->Row().Clocks()[1]->HintDetail, u"7 h behind");
    EXPECT_EQ(form->Row().Clocks()[0]->Hint, u"Tokyo")
        << "the alias stays the tooltip's first line";
    EXPECT_EQ(form->Row().LocalClock()->HintDetail, u"");
}

}  // namespace
}  // namespace vt
