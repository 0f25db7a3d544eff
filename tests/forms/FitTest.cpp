// Every language's words fit the menu, both dialogs and the buttons, with the style's
// margins; a held clock's date stays readable in every locale's date form. Each window
// is saved as a picture too, among the build's artifacts or in VTCLOCK_SHOTS.
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "FormFixture.h"
#include "app/Translations.h"
#include "forms/About.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

// The least pixel size a held date is drawn at; the README promises it.
constexpr int kReadablePixels = 9;
// The widest the menu may grow at scale 1 in any language: half as wide again as the
// English menu (211 pixels), so that no language's menu dwarfs the window it opens
// beside.
constexpr int kMostMenuWidth = 316;

QString Shots() {
    return qEnvironmentVariable("VTCLOCK_SHOTS", QStringLiteral(VT_SHOTS_DIR));
}

void Shoot(QWidget& window, const QString& language, const char* what) {
    if (!Shots().isEmpty() && QDir().mkpath(Shots())) {
        window.grab().save(
            QStringLiteral("%1/%2-%3.png").arg(Shots(), language, QLatin1String(what)));
    }
}

// How wide the line's ink is when drawn in the font, unclipped, found by its pixels: not
// by the metrics the program sizes its labels with, which is what is checked.
int DrawnInkWidth(const QFont& font, const QString& line) {
    QImage image(4 * QFontMetrics(font).horizontalAdvance(line) + 200,
                 4 * QFontMetrics(font).height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.width() / 4, image.height() / 2, line);
    painter.end();
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < 0 ? 0 : right - left + 1;
}

// Each line of the label's text is no wider than the label's inside, by its advance
// and by its ink as drawn (some scripts' glyphs reach past their advance), and all its
// lines are as tall as the inside.
void ExpectFits(const QLabel& label) {
    SCOPED_TRACE(label.text().toStdString());
    const QFontMetrics metrics = label.fontMetrics();
    const QRect inside = label.contentsRect();
    const QStringList lines = QString(label.text()).remove(u'\r').split(u'\n');
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), inside.width());
        EXPECT_LE(DrawnInkWidth(label.font(), line), inside.width());
    }
    EXPECT_LE(metrics.height() * lines.size(), inside.height());
}

// The text stays inside the button's contents rectangle, as the style draws it.
void ExpectFits(const QPushButton& button) {
    SCOPED_TRACE(button.text().toStdString());
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect inside =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    EXPECT_LE(button.fontMetrics().horizontalAdvance(button.text()), inside.width());
    EXPECT_LE(button.fontMetrics().height(), button.height());
}

// Every child sits inside its window.
void ExpectInside(const QWidget& window) {
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&window) && !child->isWindow()) {
            const QRect at(child->mapTo(&window, QPoint(0, 0)), child->size());
            EXPECT_TRUE(window.rect().contains(at)) << child->metaObject()->className();
        }
    }
}

class Fit : public test::FormTest {
protected:
    void TearDown() override {
        InstallTranslations(QLocale::c());
        FormTest::TearDown();
    }
};

TEST_F(Fit, EveryLanguagesWordsFitTheMenuAndBothDialogs) {
    QStringList languages = TranslatedLanguages();
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        InstallTranslations(QLocale(language));
        auto form = Start();
        form->AddItemClick(form.get());
        TMyQorClock* added = form->Row().Clocks().front();

        QTest::mouseClick(added, Qt::RightButton, {}, QPoint(5, 5));
        QMenu& menu = *form->Popup;
        ASSERT_TRUE(menu.isVisible());
        // A menu grows with its longest item: an item much longer than the English one
        // makes a menu far wider than the window it opens beside.
        EXPECT_LE(menu.width(), kMostMenuWidth) << "the menu is " << menu.width() << " wide";
        Shoot(menu, language, "menu");
        menu.close();

        RightClick(*form, added);
        test::WithModal<TTZSelectDlg>([&] { form->SelectTZItem->trigger(); },
                                      [&](TTZSelectDlg& dialog) {
                                          ExpectFits(*dialog.Label1);
                                          ExpectFits(*dialog.OKBtn);
                                          ExpectFits(*dialog.CancelBtn);
                                          EXPECT_EQ(dialog.OKBtn->width(),
                                                    dialog.CancelBtn->width());
                                          ExpectInside(dialog);
                                          Shoot(dialog, language, "zones");
                                          dialog.CancelBtn->click();
                                      });
        test::WithModal<TAboutBox>(
            [&] { form->AboutItem->trigger(); },
            [&](TAboutBox& about) {
                for (QLabel* text : {about.ProductName, about.Copyright,
                                     static_cast<QLabel*>(about.QorURLLabel1), about.Label1}) {
                    ExpectFits(*text);
                }
                ExpectFits(*about.OKButton);
                ExpectInside(about);
                ExpectInside(*about.Panel1);
                Shoot(about, language, "about");
                about.OKButton->click();
            });
        form->close();
    }
}

// The English look, to the pixel: longer words change it, English ones do not.
TEST_F(Fit, EnglishDialogsKeepTheirPlaces) {
    auto form = Start();
    form->AddItemClick(form.get());
    RightClick(*form, form->Row().Clocks().front());
    test::WithModal<TTZSelectDlg>(
        [&] { form->SelectTZItem->trigger(); },
        [](TTZSelectDlg& dialog) {
            EXPECT_EQ(dialog.size(), QSize(320, 194));
            EXPECT_EQ(dialog.SearchEdit->geometry(), QRect(0, 0, 320, 21));
            EXPECT_EQ(dialog.TZListBox->geometry(), QRect(0, 23, 320, 113));
            EXPECT_EQ(dialog.AliasEdit->geometry(), QRect(32, 143, 288, 21));
            EXPECT_EQ(dialog.OKBtn->geometry(), QRect(100, 171, 56, 21));
            EXPECT_EQ(dialog.CancelBtn->geometry(), QRect(164, 171, 56, 21));
            dialog.CancelBtn->click();
        });
    test::WithModal<TAboutBox>(
        [&] { form->AboutItem->trigger(); },
        [](TAboutBox& about) {
            EXPECT_EQ(about.size(), QSize(297, 182));
            EXPECT_EQ(about.Panel1->geometry(), QRect(8, 8, 281, 137));
            EXPECT_EQ(about.OKButton->geometry(), QRect(125, 154, 49, 23));
            EXPECT_EQ(about.ProductName->geometry().topLeft(), QPoint(64, 8));
            EXPECT_EQ(about.Copyright->geometry().topLeft(), QPoint(64, 24));
            EXPECT_EQ(about.QorURLLabel1->geometry().topLeft(), QPoint(64, 56));
            EXPECT_EQ(about.Label1->geometry().topLeft(), QPoint(64, 96));
            about.OKButton->click();
        });
}

// The date shown while a clock is held, and the 12-hour time: in each locale's own form,
// never so small that it cannot be read, on the narrowest clock and on the local one.
class HeldDate : public Fit, public testing::WithParamInterface<const char*> {};

TEST_P(HeldDate, StaysReadable) {
    const char* name = GetParam();
    locale = LoadLocaleData(name);
    if (locale.monthNames[0] == LoadLocaleData("C").monthNames[0] &&
        std::string_view(name) != "en_US.UTF-8") {
        GTEST_SKIP() << name << " is not installed";
    }
    clock.SetUtc(test::At(2026, 12, 16, 23, 59, 59));  // the longest month, day and hour
    auto form = Start();
    form->AddItemClick(form.get());
    for (TMyQorClock* held : {form->Row().Clocks().front(), form->Row().LocalClock()}) {
        QTest::mousePress(held, Qt::LeftButton, {}, QPoint(5, 5));
        const QString date = held->Caption();
        EXPECT_GE(held->ShownPixelSize(), kReadablePixels) << date.toStdString();
        if (held == form->Row().LocalClock()) {
            Shoot(*form, QString::fromLatin1(name).section(u'.', 0, 0), "date");
        }
        QTest::mouseRelease(held, Qt::LeftButton, {}, QPoint(5, 5));
        // The 12-hour time in the locale's words ("1:59:59 a. m.", "午前1:59") too.
        held->AM_PM = true;
        held->UpdateTime();
        EXPECT_GE(held->ShownPixelSize(), kReadablePixels) << held->Caption().toStdString();
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(
    EveryLocale, HeldDate,
    testing::Values("en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "pt_BR.UTF-8",
                    "it_IT.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ar_SA.UTF-8",
                    "ar_EG.UTF-8"),
    [](const testing::TestParamInfo<const char*>& info) {
        return QString::fromLatin1(info.param).section(u'.', 0, 0).toStdString();
    });

}  // namespace
}  // namespace vt
