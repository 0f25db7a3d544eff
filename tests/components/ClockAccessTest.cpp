// The clock as a desktop gadget: its text always fits inside the bevels, it is reached
// and worked from the keyboard, screen readers can read it, and a long alias makes a
// tooltip of sensible size.
#include <QtGui/QAccessible>
#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <cstdio>
#include <functional>
#include <memory>

#include "components/MyClock.h"
#include "core/model/LocaleData.h"
#include "tests/support/ClockFixture.h"

namespace vt {
namespace {

using ClockAccess = test::ClockEnvironmentTest;

// The columns of the panel where the caption's yellow shows, even faintly, or {-1, -1}.
std::pair<int, int> TextColumns(TQorClock& clock) {
    const QImage image = clock.grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Pure yellow on blue passes, and so does a blend such as (200, 200, 55), since 55 is
            // below 200 - 32. The blue ground fails on its red of 0, and a grey bevel pixel fails
            // because its blue equals its red, so only caption pixels count.
            if (c.red() > 64 && c.red() == c.green() && c.blue() < c.red() - 32) {
                // The columns run left to right, so the first hit is kept while the last is
                // overwritten by each later one.
                first = first < 0 ? x : first;
                last = x;
            }
        }
    }
    return {first, last};
}

// The names of the locales installed here, at most `most` of them.
std::vector<std::string> InstalledLocales(std::size_t most) {
    std::vector<std::string> names;
    // pclose is the deleter, so the pipe is closed on return. If popen fails the pointer is null,
    // the loop below does not run and the list comes back empty.
    std::unique_ptr<FILE, int (*)(FILE*)> list(popen("locale -a 2>/dev/null", "r"), pclose);
    char line[256];
    while (list && names.size() < most && std::fgets(line, sizeof line, list.get()) != nullptr) {
        std::string name(line);
        // For "C\n" the last other character is at 0, so erasing starts at 1 and leaves "C". On a
        // blank line the search gives npos, and npos + 1 wraps to 0, which empties the name
        // instead of throwing.
        name.erase(name.find_last_not_of("\r\n") + 1);
        names.push_back(name);
    }
    return names;
}

// Draws the time with seconds and then the date for each UTF-8 locale in two fonts, and measures
// from the pixels where the text begins and ends. The blue panel and yellow caption are what
// TextColumns relies on.
TEST_F(ClockAccess, TheWidestTextsOfEveryLocaleFitInsideTheBevels) {
    QWidget window;
    auto* clock = new TQorClock(&window, true, Environment());
    clock->resize(60, 18);  // an added clock
    clock->SetColor(Qt::blue);
    clock->SetFontColor(Qt::yellow);
    // With no timer a tick cannot replace the caption between setting it and measuring it.
    clock->SetUseTimer(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // this->clock is the fixture's time source; the local clock is the panel. The fields are year,
    // month, day of week, day, hour, minute, second and millisecond. Hour 12 keeps its two digits
    // in the 12-hour form, where 13 would shrink to 1.
    this->clock.SetUtc({2027, 12, 2, 28, 12, 58, 58, 0});  // two-digit hours and days

    std::vector<std::string> locales = InstalledLocales(2000);
    // Guarantees one pass for each font even where the listing is empty.
    locales.push_back("C");
    std::size_t texts = 0;
    for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
        if (!QFontDatabase::families().contains(QString::fromLatin1(family))) {
            continue;
        }
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(11);
        font.setBold(true);
        clock->setFont(font);
        for (const std::string& name : locales) {
            if (name.find("utf8") == std::string::npos && name != "C") {
                continue;  // each language once, in its UTF-8 form
            }
            locale = LoadLocaleData(name);
            for (const bool date : {false, true}) {
                clock->AM_PM = true;
                clock->ShowSeconds = !date;
                // The date shows while the left button is held.
                if (date) {
                    QTest::mousePress(clock, Qt::LeftButton);
                } else {
                    clock->UpdateTime();
                }
                // Grabbed and read before the release below, which would put the time back in
                // place of the date.
                const auto [first, last] = TextColumns(*clock);
                const std::string shown = clock->Caption().toStdString();
                if (date) {
                    QTest::mouseRelease(clock, Qt::LeftButton);
                }
                ++texts;
                // Two bevels of one pixel each take columns 0 and 1 on the left and 58 and 59 on
                // the right of a 60 pixel panel, so text may cover 2 to 57. A caption that drew
                // nothing yields -1 and fails here too.
                ASSERT_GE(first, 2) << family << " " << name << ": " << shown;
                ASSERT_LE(last, clock->width() - 3) << family << " " << name << ": " << shown;
            }
        }
    }
    // If neither font family is installed the loop checks nothing, and this turns that into a
    // failure instead of an empty pass.
    EXPECT_GT(texts, 0u);
}

// Three equal panels in a row share one menu, and each right click records which panel sent it.
// The panels are children of the window, which frees them. Same size, settings and time mean that
// two unfocused panels give equal pictures, which the focus test depends on.
class ClockRow : public test::ClockEnvironmentTest {
protected:
    void SetUp() override {
        ClockEnvironmentTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto* clock = new TMyQorClock(&window, true, Environment());
            clock->setGeometry(60 * i, 0, 60, 18);
            clock->SetUseTimer(false);
            clock->LocalTime = true;
            clock->PopupMenu = &menu;
            QObject::connect(clock, &TMyQorClock::RightClicked,
                             [this, clock] { rightClicked = clock; });
            // A new panel has no text until its first update, and with the timer off nothing else
            // would bring one.
            clock->UpdateTime();
            clocks.push_back(clock);
        }
        menu.addAction(QStringLiteral("item"));
        window.resize(180, 18);
        window.show();
        // A widget has the keyboard focus only while its window is the active one, so the hasFocus
        // checks and key tests need this wait to succeed.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    QMenu menu;
    std::vector<TMyQorClock*> clocks;
    QObject* rightClicked = nullptr;
};

TEST_F(ClockRow, TabAndArrowsMoveBetweenClocksWithAVisibleMark) {
    // Taken from the middle panel but also compared with the first one at the end, which works
    // because both show the same text at the same size.
    const QImage unfocused = clocks[1]->grab().toImage();
    clocks[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(clocks[0], Qt::Key_Right);
    EXPECT_TRUE(clocks[1]->hasFocus());
    EXPECT_NE(clocks[1]->grab().toImage(), unfocused) << "a focus mark";
    QTest::keyClick(clocks[1], Qt::Key_Left);
    EXPECT_TRUE(clocks[0]->hasFocus());
    QTest::keyClick(clocks[0], Qt::Key_Left);
    EXPECT_TRUE(clocks[0]->hasFocus()) << "nothing further left";
    QTest::keyClick(clocks[0], Qt::Key_Tab);
    EXPECT_TRUE(clocks[1]->hasFocus());
    EXPECT_EQ(clocks[0]->grab().toImage(), unfocused) << "no mark once the keyboard left";
}

TEST_F(ClockRow, MenuKeyAndShiftF10OpenTheMenuAtTheClock) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        // Cleared for each key, or the second round would pass on the panel recorded in the first.
        rightClicked = nullptr;
        clocks[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(clocks[2], key, modifiers);
        EXPECT_EQ(rightClicked, clocks[2]) << "the owner hears of it first";
        ASSERT_TRUE(QTest::qWaitFor([this] { return menu.isVisible(); }, 1000));
        // With no pointer position to go by, the menu opens at the panel's lower left corner, here
        // (0, 18) in its own coordinates.
        EXPECT_EQ(menu.pos(), clocks[2]->mapToGlobal(QPoint(0, clocks[2]->height())));
        // Closed so that the next key has to open it again for the visibility check to hold.
        menu.close();
    }
}

TEST_F(ClockRow, QtSeesTheClocksAndTheirSignals) {
    EXPECT_EQ(window.findChildren<TMyQorClock*>().size(), 3);
    // This spy hides the fixture's member of the same name, which is why the handler's result is
    // read below through this->.
    QSignalSpy rightClicked(clocks[0], &TMyQorClock::RightClicked);
    QSignalSpy clicked(clocks[0], &TQorClock::Clicked);
    QSignalSpy caption(clocks[0], &TQorClock::CaptionChanged);
    QTest::mouseClick(clocks[0], Qt::RightButton);
    // The right click opened the menu, and an open popup takes the pointer, so it has to go before
    // the left click.
    menu.close();
    QTest::mouseClick(clocks[0], Qt::LeftButton);
    EXPECT_EQ(rightClicked.count(), 1);
    EXPECT_EQ(this->rightClicked, clocks[0]) << "the connected handler ran";
    // The right click before it must not count as Clicked, so the total stays at one.
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_GE(caption.count(), 2) << "the date while held, then the time";
}

TEST_F(ClockRow, HoldingSpaceShowsTheDate) {
    clocks[1]->setFocus(Qt::TabFocusReason);
    QTest::keyPress(clocks[1], Qt::Key_Space);
    EXPECT_EQ(clocks[1]->Caption(), u"01.07.2026") << "the short date";
    // The last argument marks the release as auto-repeat. Some platforms send such release and
    // press pairs while a key is held down, and ending the date on them would make the caption
    // flicker.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(clocks[1], &repeat);
    EXPECT_EQ(clocks[1]->Caption(), u"01.07.2026") << "auto-repeat keeps it";
    QTest::keyRelease(clocks[1], Qt::Key_Space);
    EXPECT_EQ(clocks[1]->Caption(), u"14:05");
}

TEST_F(ClockRow, ScreenReadersReadANamedClockAndItsText) {
    clocks[0]->SetReaderName(QStringLiteral("Tokyo office, Asia/Tokyo"));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(clocks[0]);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::StaticText) << "AT-SPI has no clock role";
    EXPECT_EQ(reader->text(QAccessible::Name), u"Tokyo office, Asia/Tokyo");
    EXPECT_EQ(reader->text(QAccessible::Value), u"14:05");
    ASSERT_NE(reader->textInterface(), nullptr);
    EXPECT_EQ(reader->textInterface()->text(0, -1), u"14:05");
    // The same interface object is asked again after the update, so a value stored when it was
    // created would still read 14:05.
    clock.Advance(std::chrono::minutes(1));
    clocks[0]->UpdateTime();
    EXPECT_EQ(reader->text(QAccessible::Value), u"14:06") << "read when asked for";
}

TEST(ClockTooltip, ALongAliasWrapsAndIsCut) {
    const QString huge(1'000'000, u'x');
    const QString shown = TooltipText(huge);
    EXPECT_LT(shown.size(), 1000) << "a megabyte alias is cut";
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_TRUE(shown.contains(QChar(0x200B))) << "a long word may break";
    EXPECT_TRUE(TooltipText(QStringLiteral("a <b>")).contains(u"a &lt;b&gt;"));
    // Characters outside the basic plane are never cut in half.
    QString emoji;
    // Each of these characters takes two UTF-16 units, so the text is 600 units long and a cut or
    // a break put in by unit count could fall inside a pair. The loop below looks for a high half
    // that has lost its low half.
    for (int i = 0; i < 300; ++i) {
        emoji += QString::fromUcs4(U"\U0001F552");
    }
    const QString cut = TooltipText(emoji);
    for (qsizetype i = 0; i + 1 < cut.size(); ++i) {
        EXPECT_FALSE(cut.at(i).isHighSurrogate() && !cut.at(i + 1).isLowSurrogate()) << i;
    }
}

// However long the alias, by characters or by lines, the lines after it stay whole.
TEST(ClockTooltip, ALongAliasNeverCutsTheOffsetLine) {
    struct Case {
        const char* what;
        QString alias;
    };
    const QString offset = QStringLiteral("8 h ahead");
    for (const Case& c : {Case{"one long line", QString(5000, u'x')},
                          Case{"many short lines", QStringLiteral("line\n").repeated(400)},
                          Case{"many words", QStringLiteral("word ").repeated(300)}}) {
        const QString shown = TooltipText(c.alias, offset);
        EXPECT_TRUE(shown.endsWith(u"\n8 h ahead</p>")) << c.what;
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << c.what << ": the alias is cut";
        // The count includes the newline in front of the offset line, so a tooltip has at most
        // nine lines.
        EXPECT_LE(shown.count(u'\n'), 8) << c.what;
    }
    // With no alias the offset follows the opening tag directly, with no empty line above it.
    EXPECT_TRUE(TooltipText({}, offset).endsWith(u">8 h ahead</p>")) << "no alias";
}

// A zone clock keeps its text for the rest of the minute, but every change that could
// change the text reaches it at once.
TEST_F(ClockAccess, AZoneClocksTextIsKeptOnlyWhileItCannotChange) {
    using namespace std::chrono_literals;
    TQorClock clock(nullptr, true, Environment());
    clock.SetUseTimer(false);
    // Bias is the number of minutes to add to local time to get UTC, so -60 is one hour ahead:
    // 12:05:09 UTC shows as 13:05.
    clock.FTimeZone.Bias = -60;
    clock.UpdateTime();
    EXPECT_EQ(clock.Caption(), u"13:05");
    struct Step {
        const char* what;
        std::function<void()> change;
        const char16_t* shown;
    };
    // The steps build on each other, so their order matters. In UTC the time goes 12:05:59,
    // 12:06:00, 09:06:00 and then 15:06:00 on the next day. The last two steps leave the time
    // alone and change only the form and the zone, so the shown text must not depend on the minute
    // alone.
    const Step steps[] = {
        {"seconds pass", [&] { this->clock.Advance(50s); }, u"13:05"},
        {"the minute turns", [&] { this->clock.Advance(1s); }, u"13:06"},
        {"the system clock is set back", [&] { this->clock.Advance(-3h); }, u"10:06"},
        {"and forward", [&] { this->clock.Advance(30h); }, u"16:06"},
        {"12-hour form", [&] { clock.AM_PM = true; }, u"4:06 PM"},
        {"another zone", [&] { clock.FTimeZone.Bias = -120; }, u"5:06 PM"},
    };
    for (const Step& step : steps) {
        step.change();
        clock.UpdateTime();
        EXPECT_EQ(clock.Caption(), step.shown) << step.what;
    }
    // Only the PM text differs, while time, zone and form stay as they were. The new caption
    // therefore shows that handing in an environment discards the kept text.
    TLocaleData other = locale;
    other.pmDesignator = "nachm.";
    clock.SetEnvironment({&this->clock, &other});
    clock.UpdateTime();
    EXPECT_EQ(clock.Caption(), u"5:06 nachm.") << "a locale handed in anew";
}

// The bevels are filled strips now: the same pixels as the lines they were drawn with.
TEST_F(ClockAccess, BevelsArePixelForPixelTheLinesTheyWere) {
    for (const int bevel : {1, 2, 3}) {
        TQorClock clock(nullptr, true, Environment());
        clock.SetUseTimer(false);
        clock.resize(60, 18);
        clock.SetBevelWidth(bevel);
        clock.SetColor(Qt::blue);
        // Both pictures are brought to one pixel format without alpha, so the comparison at the
        // end is about colours only.
        const QImage drawn = clock.grab().toImage().convertToFormat(QImage::Format_RGB32);

        QImage lines(drawn.size(), QImage::Format_RGB32);
        QPainter painter(&lines);
        QRect rect = lines.rect();
        const QColor light = clock.palette().color(QPalette::Light);
        const QColor dark = clock.palette().color(QPalette::Dark);
        // The outer bevel is light at the top and left, and the inner one has the two colours
        // swapped.
        for (const auto& [topLeft, bottomRight] :
             {std::pair{light, dark}, std::pair{dark, light}}) {
            // Each round draws a ring one pixel wide and moves inwards. At width 3 the two bevels
            // make six rings, which leave 48 by 6 of the 60 by 18 panel.
            for (int i = 0; i < bevel && rect.width() > 1 && rect.height() > 1; ++i) {
                painter.setPen(topLeft);
                painter.drawLine(rect.topLeft(), rect.topRight());
                painter.drawLine(rect.topLeft(), rect.bottomLeft());
                // Drawn after the top and left lines, so the second colour wins the top right and
                // bottom left corners that both pairs of lines touch. The other order would change
                // those pixels.
                painter.setPen(bottomRight);
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                painter.drawLine(rect.topRight(), rect.bottomRight());
                rect.adjust(1, 1, -1, -1);
            }
        }
        // The panel was never updated and so has no caption, which leaves its interior plain blue.
        painter.fillRect(rect, Qt::blue);
        painter.end();
        EXPECT_EQ(drawn, lines) << "bevel width " << bevel;
    }
}

}  // namespace
}  // namespace vt
