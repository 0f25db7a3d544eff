// The program's translations: complete, consistent with their sources, menus that keep
// one accelerator per item, and the program under German and Arabic.
#include <QtCore/QFile>
#include <QtCore/QLibraryInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QGuiApplication>

#include "FormFixture.h"
#include "app/Translations.h"
#include "core/io/AtomicFile.h"
#include "forms/frmTZSelect.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

// One message element of a .ts file. ReadTs adds it when the element opens and fills in the rest
// as the source and translation elements follow.
struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or one per plural form
    bool finished = true;
};

// An element's text, with Linguist's <byte value="xd"/> read as the character it stands
// for; plural forms listed one by one.
QStringList ReadText(QXmlStreamReader& xml) {
    // Text goes wherever `into` points: to `direct` at first, to the newest plural form inside a
    // numerusform, and nowhere between two forms.
    QString direct;
    QStringList forms;
    QString* into = &direct;
    // The reader already stands on the element's start tag, so depth begins at 1 and its own end
    // tag brings it to 0. With one plural form inside it runs 1, 2, 1, 0. The atEnd() test ends
    // the loop on broken XML, where that end tag may not come.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters() && into != nullptr) {
            *into += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"numerusform") {
                forms.append(QString());
                // Appending may move the list's strings, so the pointer is taken afresh after each
                // append.
                into = &forms.back();
            } else if (xml.name() == u"byte" && into != nullptr) {
                // "xd" without its first letter is "d", in base 16 the number 13, a carriage
                // return.
                const QString value = xml.attributes().value(QStringLiteral("value")).toString();
                *into += QChar(value.mid(1).toInt(nullptr, 16));  // "xd"
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == u"numerusform") {
                into = nullptr;  // the blanks between the forms
            }
        }
    }
    // With plural forms, `direct` holds just the blanks before the first one and is dropped.
    if (!forms.isEmpty()) {
        return forms;
    }
    // An element without text gives an empty list rather than one empty string, which lets the
    // caller detect a missing translation with isEmpty().
    return direct.isEmpty() ? QStringList() : QStringList{direct};
}

// Reads the messages in file order. A context's name comes before its messages, so the last name
// read applies to each message until the next one.
std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning a
    // vector cannot do. After a failed open the list stays empty, and the caller's check of its
    // size stops the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, true});
        } else if (xml.name() == u"source" && !messages.empty()) {
            messages.back().source = ReadText(xml).value(0);
        } else if (xml.name() == u"translation" && !messages.empty()) {
            // Linguist marks a message that is not done with a type attribute. It has to be read
            // before ReadText, which moves the reader on to the end tag, where there are no
            // attributes.
            messages.back().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            messages.back().translations = ReadText(xml);
        }
    }
    // atEnd() is also true after a parse error, so without this check a file broken halfway would
    // pass for a shorter one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << xml.errorString().toStdString();
    return messages;
}

// The letter after a single "&": "Uhr &hinzufügen" gives "h", "閉じる(&C)" gives "c".
QString Accelerator(const QString& text) {
    // Stopping one short of the end keeps text[i + 1] in range; an "&" at the very end counts for
    // nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                // Case is folded so that "&H" and "&h" count as the same key.
                return text.mid(i + 1, 1).toCaseFolded();
            }
            // "&&" stands for a plain ampersand, so both are passed over: "A&&B &C" gives "c".
            // Without this step the second "&" would be taken with the "B" after it.
            ++i;
        }
    }
    return {};
}

// The main menu, by its English words.
const char* const kMenu[] = {"AlwaysOn&Top", "&Select TimeZone", "Switch 12/24 hours format",
                             "&Add clock",   "&Remove clock",    "&Close",
                             "About ...",    "Go To %1 Homepage"};

// Compares the .qm built into the program with the .ts source it comes from, one language at a
// time. An ASSERT that fails ends the whole test, so the languages after it are not looked at.
TEST(Translations, EveryLanguageIsCompleteAndItsMenuKeepsOneKeyPerItem) {
    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        QTranslator built;
        ASSERT_TRUE(built.load(QStringLiteral(":/i18n/vtclock_%1.qm").arg(language))) << "built in";
        const std::vector<Message> messages =
            ReadTs(QStringLiteral(VT_TRANSLATIONS_DIR "/vtclock_%1.ts").arg(language));
        // Keeps the loop below from passing merely because few or no messages were read.
        ASSERT_GT(messages.size(), 20U);
        QSet<QString> keys;
        for (const Message& message : messages) {
            SCOPED_TRACE(message.source.toStdString());
            EXPECT_TRUE(message.finished);
            ASSERT_FALSE(message.translations.isEmpty());
            for (const QString& translation : message.translations) {
                // Every placeholder of the source is in the translation.
                static const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
                // Placeholders are %0 to %9 and %n. Each plural form is checked by itself, so a
                // form that leaves out the number fails too.
                for (const auto& match : placeholder.globalMatch(message.source)) {
                    EXPECT_TRUE(translation.contains(match.captured()))
                        << translation.toStdString();
                }
            }
            // Plural messages are left out because translate() without a number cannot pick among
            // their forms. The layout direction has its own check after the loop.
            if (message.translations.size() == 1 && message.source != u"QT_LAYOUT_DIRECTION") {
                EXPECT_EQ(built.translate(message.context.toUtf8(), message.source.toUtf8()),
                          message.translations.front())
                    << "the built file holds what the source says";
            }
            for (const char* item : kMenu) {
                if (message.source == QLatin1String(item)) {
                    const QString key = Accelerator(message.translations.front());
                    if (!key.isEmpty()) {
                        EXPECT_FALSE(keys.contains(key)) << "accelerator " << key.toStdString();
                        keys.insert(key);
                    }
                }
            }
        }
        // Five of the eight entries in kMenu have an "&" in English. A translation without one
        // adds no key, and a doubled key is stored once, so either leaves fewer than five.
        EXPECT_EQ(keys.size(), 5) << "the items that have one in English have one";
        // Qt takes the application's layout direction from this message when a translator is
        // installed.
        EXPECT_EQ(built.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                  language == u"ar" ? u"RTL" : u"LTR");
        // OK and Cancel read as in every other dialog of the desktop: Qt's own words.
        QTranslator qt;
        // The comparison runs where Qt's own catalogue for the language is installed and is passed
        // over elsewhere.
        if (qt.load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            for (const char* button : {"OK", "Cancel"}) {
                EXPECT_EQ(built.translate("QPlatformTheme", button),
                          qt.translate("QPlatformTheme", button))
                    << button;
            }
        }
    }
}

// The program's words in one language for the length of a test, English again after.
class InLanguage : public test::FormTest {
protected:
    void TearDown() override {
        // Translators belong to the application, not to a form, so they would otherwise stay in
        // place for the tests that follow.
        InstallTranslations(QLocale::c());
        FormTest::TearDown();
    }
    // Opens the zone dialog for a newly added clock and runs `act` on it. It expects a row without
    // other clocks, since front() must be the new one. `act` has to close the dialog, with OK or
    // Cancel, for the modal call to return.
    void WithZoneDialog(TClockForm& form, const std::function<void(TTZSelectDlg&)>& act) {
        form.AddItemClick(&form);
        RightClick(form, form.Row().Clocks().front());
        test::WithModal<TTZSelectDlg>([&] { form.SelectTZItem->trigger(); }, act);
    }
};

TEST_F(InLanguage, GermanMenuAndDialogAndALanguageFreeSettingsFile) {
    // Installed before Start() so that the form's texts are made in German.
    InstallTranslations(QLocale(QStringLiteral("de_DE")));
    auto form = Start();
    EXPECT_EQ(form->AddItem->text(), u"Uhr &hinzufügen");
    EXPECT_EQ(form->SelectTZItem->text(), u"&Zeitzone wählen");
    WithZoneDialog(*form, [](TTZSelectDlg& dialog) {
        EXPECT_EQ(dialog.CancelBtn->text(), u"Abbrechen");
        EXPECT_EQ(dialog.windowTitle(), u"Zeitzone wählen");
        EXPECT_EQ(dialog.AliasEdit->text(), u"Ortszeit");
        dialog.OKBtn->click();  // a zone, under the default alias
    });
    EXPECT_EQ(form->Row().Clocks().front()->Hint, u"Ortszeit");
    form->close();  // saves
    const std::string saved = ReadWholeFile(SettingsPath()).value_or("");
    // The default alias is stored in its English source words and translated when shown. A file
    // saved under German therefore reads properly under another language.
    EXPECT_NE(saved.find("Local time"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Ortszeit"), std::string::npos) << saved;

    auto again = Start();
    ASSERT_EQ(again->Row().Clocks().size(), 1U);
    EXPECT_EQ(again->Row().Clocks().front()->Hint, u"Ortszeit") << "shown in the user's language";
}

TEST_F(InLanguage, ArabicDialogsRunRightToLeftTheClockRowDoesNot) {
    InstallTranslations(QLocale(QStringLiteral("ar_EG")));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    auto form = Start();
    EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight) << "the local clock stays at the right";
    EXPECT_EQ(form->Popup->layoutDirection(), Qt::RightToLeft);
    WithZoneDialog(*form, [](TTZSelectDlg& dialog) {
        EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);
        // A larger x lies further to the right, so in a mirrored dialog the label comes after the
        // field it names.
        EXPECT_GT(dialog.Label1->x(), dialog.AliasEdit->x()) << "the label at the right";
        EXPECT_GT(dialog.OKBtn->x(), dialog.CancelBtn->x()) << "OK first, from the right";
        EXPECT_EQ(dialog.CancelBtn->text(), u"ألغِ");
        dialog.CancelBtn->click();
    });
}

// The clocks write 0-9 in every language; what stands beside them (the day marker, the
// shift in the title strip, the offset in the tooltip) writes the same digits, not
// Arabic's own.
TEST_F(InLanguage, OneDigitSystemInTheWholeWindow) {
    for (const char* language : {"ar_EG", "en_US"}) {
        // Number formatting that falls back on the default locale would show here: ar_EG writes
        // Arabic-Indic digits, en_US does not.
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        InstallTranslations(QLocale());
        // Local time is UTC+2, so this is 21:30 UTC and 06:30 on 2 July in Zone/Plus9: the day
        // marker has something to show.
        clock.SetLocal(test::At(2026, 7, 1, 23, 30, 9));  // Zone/Plus9 is a day ahead
        auto form = Start();
        form->ShowNamesItemClick(form.get());
        form->AddItemClick(form.get());
        TMyQorClock* added = form->Row().Clocks().front();
        ChooseZone(*form, added, 2, QStringLiteral("Tokyo"));
        form->MainTimerTimer(form.get());
        const QString marker = form->Row().NameLineOf(added)->Marker();
        added->setFocus();
        // Starts a time shift, so that the title strip has digits to check as well.
        QTest::keyClick(added, Qt::Key_PageUp);
        const QString shown = added->Caption() + u' ' + marker + u' ' + form->Label1->text() +
                              u' ' + added->HintDetail;
        EXPECT_FALSE(marker.isEmpty()) << language;
        for (const QChar c : shown) {
            // isDigit() accepts the decimal digits of any script, so an Arabic-Indic digit passes
            // the first test and fails the range.
            EXPECT_TRUE(!c.isDigit() || (c >= u'0' && c <= u'9'))
                << language << ": " << shown.toStdString();
        }
        form->close();
        // The default locale is shared by the whole process and would reach later tests if left
        // set.
        QLocale::setDefault(QLocale::c());
    }
}

}  // namespace
}  // namespace vt
