// Everyday searches typed into the real zone dialog, each under its user's language, over
// a table of places the generator made from a sample of the real list: Enter takes the
// first row, and the clock gets the place's zone.
#include <QtTest/QTest>
#include <fstream>
#include <sstream>

#include "FormFixture.h"
#include "core/search/ZoneSearchIndex.h"
#include "forms/frmTZSelect.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kZones = {"America/Caracas",  "America/New_York",
                                         "Asia/Kolkata",     "Asia/Riyadh",
                                         "Asia/Shanghai",    "Asia/Tokyo",
                                         "Europe/Amsterdam", "Europe/Berlin",
                                         "Europe/Brussels",  "Europe/London",
                                         "Europe/Madrid",    "Europe/Moscow",
                                         "Europe/Rome",      "UTC"};

TZoneSearchSources Sources() {
    TZoneSearchSources sources;
    std::ifstream in(VT_PLACES_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    sources.places = std::make_shared<const TPlaceTable>(text.str());
    sources.zoneTab =
        "NL\t+5222+00454\tEurope/Amsterdam\nBE\t+5050+00420\tEurope/Brussels\n"
        "GB\t+513030-0000731\tEurope/London\nDE\t+5230+01322\tEurope/Berlin\n";
    sources.zone1970Tab = "BE,LU,NL\t+5050+00420\tEurope/Brussels\n";
    sources.iso3166Tab = "BE\tBelgium\nDE\tGermany\nGB\tBritain (UK)\nNL\tNetherlands\n";
    sources.seasons = {{"Europe/Berlin", {"CET", "CEST"}},
                       {"Europe/Brussels", {"CET", "CEST"}},
                       {"Europe/London", {"GMT", "BST"}},
                       {"America/New_York", {"EST", "EDT"}}};
    return sources;
}

// Typed a letter at a time, as a keyboard of the language gives them: letters QTest
// cannot name as a key come as text.
void Type(QWidget* field, const QString& text) {
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80) {
            QTest::keyClick(field, letter.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
        }
    }
}

class PlaceSearch : public test::FormTest {
protected:
    // The zone Enter takes after `typed`, in a dialog whose search is built for `locale`.
    std::string Take(const char* locale, const QString& typed) {
        TZoneSearch& search =
            searches
                .try_emplace(locale, BuildZoneSearch(kZones, sources, locale, test::kFixtureNow))
                .first->second;
        std::vector<QString> names;
        for (const std::string& zone : kZones) {
            names.push_back(QString::fromStdString(zone));
        }
        TTZSelectDlg dialog(nullptr);
        dialog.SetZones(std::move(names), &search);
        dialog.OpenOn(static_cast<int>(kZones.size()) - 1);
        int result = 0;
        test::WithModal<TTZSelectDlg>([&] { result = dialog.exec(); },
                                      [&](TTZSelectDlg& shown) {
                                          Type(shown.SearchEdit, typed);
                                          QTest::keyClick(shown.SearchEdit, Qt::Key_Return);
                                      });
        const int index = dialog.ItemIndex();
        return result == mrOk && index >= 0 ? kZones[static_cast<std::size_t>(index)]
                                            : std::string("(none)");
    }

    const TZoneSearchSources sources = Sources();
    std::map<std::string, TZoneSearch> searches;
};

TEST_F(PlaceSearch, EnterTakesThePlaceByAnyNameInAnyLanguage) {
    struct Case {
        const char* locale;
        const char* typed;
        const char* zone;
    };
    const Case cases[] = {
        {"en_US", "nyc", "America/New_York"},
        {"en_US", "bombay", "Asia/Kolkata"},
        {"en_US", "peking", "Asia/Shanghai"},
        {"en_US", "st petersburg", "Europe/Moscow"},
        {"en_US", "saint petersburg", "Europe/Moscow"},
        {"de_DE", "muenchen", "Europe/Berlin"},
        {"de_DE", "münchen", "Europe/Berlin"},
        {"de_DE", "Peking", "Asia/Shanghai"},
        {"de_DE", "Neu-Delhi", "Asia/Kolkata"},
        {"de_DE", "Mailand", "Europe/Rome"},
        {"fr_FR", "Pékin", "Asia/Shanghai"},
        {"zh_CN", "北京", "Asia/Shanghai"},
        {"ja_JP", "大阪", "Asia/Tokyo"},
        {"ru_RU", "Санкт-Петербург", "Europe/Moscow"},
        {"ru_RU", "Пекин", "Asia/Shanghai"},
        {"ar_SA", "مكة", "Asia/Riyadh"},
        {"nl_NL", "holland", "Europe/Amsterdam"},
        {"en_GB", "bst", "Europe/London"},  // in winter
        {"de_DE", "cest", "Europe/Berlin"},
        {"es_ES", "barcelona", "Europe/Madrid"},
        // A slip of the keyboard still finds the place.
        {"en_US", "Amsterdm", "Europe/Amsterdam"},
        {"es_ES", "Barcelnoa", "Europe/Madrid"},
        {"ru_RU", "Моксва", "Europe/Moscow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Take(c.locale, QString::fromUtf8(c.typed)), c.zone)
            << c.typed << " in " << c.locale;
    }
}

}  // namespace
}  // namespace vt
