/*
 * Checks how the clock gets its locale data: which setting names the locale, how a strftime date
 * format turns into a date picture, how older codesets become UTF-8 and where the AM/PM designator
 * stands. The tests of real locales go through LoadLocaleData and skip when Installed sees the C
 * locale's month name, since an unknown locale loads as the C one. The CLDR tests at the end ask
 * CLDR by locale name and have no such skip.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "core/model/LocaleData.h"

#include <cstdio>

namespace vt {
namespace {

// The first argument that is neither null nor empty wins. An empty value counts as not set, so
// ("", "en_US.UTF-8", "fr_FR.UTF-8") gives the second, and with nothing left the answer is "C".
TEST(LocaleData, LcAllThenLcTimeThenLang) {
    EXPECT_EQ(TimeLocaleName("de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"), "de_DE.UTF-8");
    EXPECT_EQ(TimeLocaleName("", "en_US.UTF-8", "fr_FR.UTF-8"), "en_US.UTF-8");
    EXPECT_EQ(TimeLocaleName(nullptr, nullptr, "fr_FR.UTF-8"), "fr_FR.UTF-8");
    EXPECT_EQ(TimeLocaleName(nullptr, "", nullptr), "C");
}

TEST(LocaleData, StrftimeDateFormatsBecomePictures) {
    struct Case {
        const char* format;
        const char* picture;
    };
    // Letters outside the percent fields are quoted, so "%d de %B" becomes "dd 'de' MMMM", while
    // the bytes of 年 stay bare. A literal apostrophe is doubled, inside quotes or out. A time
    // field adds nothing to a date: "%d'%H" leaves "dd''". Both %e and %-d give the day without a
    // leading zero.
    for (const Case& c :
         {Case{"%m/%d/%Y", "MM/dd/yyyy"},          // en_US
          Case{"%d.%m.%Y", "dd.MM.yyyy"},          // de_DE
          Case{"%d/%m/%y", "dd/MM/yy"},            // en_GB
          Case{"%Y-%m-%d", "yyyy-MM-dd"},          // sv_SE
          Case{"%Y年%m月%d日", "yyyy年MM月dd日"},  // ja_JP: bytes kept
          Case{"%e %b %Y", "d MMM yyyy"}, Case{"%-d.%-m.%Y", "d.M.yyyy"}, Case{"%F", "yyyy-MM-dd"},
          Case{"%d de %B", "dd 'de' MMMM"}, Case{"%d'%H", "dd''"}, Case{"%d h'x", "dd 'h''x'"}}) {
        EXPECT_EQ(DatePictureFromStrftime(c.format), c.picture) << c.format;
    }
}

TEST(LocaleData, CLocaleAndUnknownLocales) {
    const TLocaleData c = LoadLocaleData("C");
    EXPECT_EQ(c.amDesignator, "AM");
    EXPECT_EQ(c.pmDesignator, "PM");
    EXPECT_EQ(c.shortDatePicture, "MM/dd/yy");
    // Months count from 0 for January and days from 0 for Sunday, as in the C library's struct tm.
    EXPECT_EQ(c.monthNames[0], "January");
    EXPECT_EQ(c.abbreviatedDayNames[0], "Sun");

    // A name the system does not know is no error: the C locale's data comes back, which Installed
    // below relies on.
    const TLocaleData unknown = LoadLocaleData("xx_NOWHERE.UTF-8");
    EXPECT_EQ(unknown.shortDatePicture, c.shortDatePicture);
}

TEST(LocaleData, LegacyCodesetsBecomeUtf8) {
    EXPECT_EQ(ToUtf8("\xf0\xec", "ISO-8859-7"), "πμ");
    EXPECT_EQ(ToUtf8("\xb8\xe1\xc1\xb0", "EUC-JP"), "午前");
    EXPECT_EQ(ToUtf8("\xc9\xcf\xce\xe7", "GB2312"), "上午");
    EXPECT_EQ(ToUtf8("plain", "UTF-8"), "plain");
    // The literal is split after \xff because a hex escape takes in every hex digit that follows,
    // and "b" is one. The undefined byte costs a single "?", and the text on both sides is kept.
    EXPECT_EQ(ToUtf8("a\xff"
                     "b",
                     "ISO-8859-7"),
              "a?b")
        << "0xFF is undefined there";
    // With a codeset that cannot be converted the text passes through as it is.
    EXPECT_EQ(ToUtf8("text", "NO-SUCH-CODESET"), "text");
}

// Real locales, where the machine has them (Debian's locales-all).
// A locale the machine has installed; a test of one it lacks is skipped as such.
bool Installed(const TLocaleData& data) {
    // Works only for locales whose January is not spelled "January". An English locale would count
    // as missing and its test would be skipped even where it is installed.
    return data.monthNames[0] != LoadLocaleData("C").monthNames[0];
}

// The expected words are UTF-8 whatever the locale's own codeset, so the Greek and EUC-JP cases
// also cover the conversion.
struct TInstalledCase {
    const char* locale;
    const char* am;
    const char* pm;
    const char* firstMonth;
};

// With one test per locale, a locale the machine lacks skips alone and the others still run.
class InstalledLocale : public testing::TestWithParam<TInstalledCase> {};

// Where the C library has no designators, CLDR's ("a. m."; Arabic's "ص").
TEST_P(InstalledLocale, HasItsOwnWords) {
    const TInstalledCase& k = GetParam();
    const TLocaleData data = LoadLocaleData(k.locale);
    if (!Installed(data)) {
        GTEST_SKIP() << k.locale << " is not installed";
    }
    EXPECT_EQ(data.amDesignator, k.am);
    EXPECT_EQ(data.pmDesignator, k.pm);
    EXPECT_EQ(data.monthNames[0], k.firstMonth);
}

INSTANTIATE_TEST_SUITE_P(
    LocaleData, InstalledLocale,
    testing::Values(TInstalledCase{"el_GR.ISO-8859-7", "πμ", "μμ", "Ιανουαρίου"},
                    TInstalledCase{"ja_JP.EUC-JP", "午前", "午後", "1月"},
                    TInstalledCase{"de_DE.UTF-8", "AM", "PM", "Januar"},
                    TInstalledCase{"es_ES.UTF-8", "a.\u00a0m.", "p.\u00a0m.", "enero"},
                    TInstalledCase{"ar_SA.UTF-8", "ص", "م", "يناير"}),
    [](const testing::TestParamInfo<TInstalledCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so "de_DE.UTF-8"
        // becomes "de_DE_UTF_8". Names must also differ, so two locales that differ in punctuation
        // alone would clash.
        std::string name = info.param.locale;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for a negative char.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(LocaleData, JapaneseAndGermanDatesAndDesignators) {
    const TLocaleData japanese = LoadLocaleData("ja_JP.UTF-8");
    const TLocaleData german = LoadLocaleData("de_DE.UTF-8");
    if (!Installed(japanese) || !Installed(german)) {
        GTEST_SKIP() << "ja_JP.UTF-8 or de_DE.UTF-8 is not installed";
    }
    EXPECT_EQ(japanese.designatorPlace, TDesignatorPlace::Before) << "午後1:10";
    // "%Y年%m月%d日" is too long for a held clock; CLDR's digits instead.
    EXPECT_EQ(japanese.shortDatePicture, "yyyy/MM/dd");
    EXPECT_EQ(german.shortDatePicture, "dd.MM.yyyy") << "a date of digits stays the system's";
}

TEST(LocaleData, WhereTheDesignatorStands) {
    struct Case {
        const char* format;
        bool strftime;
        TDesignatorPlace place;
    };
    using enum TDesignatorPlace;
    // The order of designator and hour decides, and when the designator leads, whether a space
    // follows it: "%p%I時" is Before, "%p %I시" is BeforeSpaced. A format lacking either of the two,
    // such as "%k:%M:%S" or a bare "a", gives After.
    for (const Case& k : {Case{"%I:%M:%S %p", true, After},               // en_US
                          Case{"%p%I時%M分%S秒", true, Before},           // ja_JP
                          Case{"%p %I시 %M분 %S초", true, BeforeSpaced},  // ko_KR
                          Case{"%k:%M:%S", true, After},                  // no designator
                          Case{"%P %l:%M", true, BeforeSpaced},
                          Case{"h:mm\u202fa", false, After},    // CLDR's English
                          Case{"aK:mm", false, Before},         // CLDR's Japanese
                          Case{"a h:mm", false, BeforeSpaced},  // CLDR's Korean
                          Case{"a", false, After}}) {
        // One function reads both notations, told how each spells the designator and the
        // twelve-hour field. CLDR needs "K" beside "h" because its Japanese pattern counts hours
        // from 0 to 11.
        const TDesignatorPlace place = k.strftime
                                           ? DesignatorPlaceIn(k.format, {"%p", "%P"}, {"%I", "%l"})
                                           : DesignatorPlaceIn(k.format, {"a"}, {"h", "K"});
        EXPECT_EQ(place, k.place) << k.format;
    }
}

// CLDR's short dates of digits, as date pictures.
TEST(LocaleData, CldrShortDates) {
    struct Case {
        const char* locale;
        const char* picture;
    };
    // German gives "dd.MM.yy" here though the loaded locale above keeps "dd.MM.yyyy": CLDR's
    // picture does not replace a system date already made of digits.
    for (const Case& k :
         {Case{"ja_JP.UTF-8", "yyyy/MM/dd"}, Case{"zh_CN", "yyyy/M/d"},
          Case{"ar_SA.UTF-8", "d/M/yyyy"}, Case{"en_US", "M/d/yy"}, Case{"de_DE", "dd.MM.yy"}}) {
        // The fallback text turns a missing picture into a readable mismatch instead of an
        // exception.
        EXPECT_EQ(CldrShortDatePicture(k.locale).value_or("none"), k.picture) << k.locale;
    }
}

// CLDR's words, by POSIX locale names; the C locale is English.
TEST(LocaleData, CldrDayPeriods) {
    struct Case {
        const char* locale;
        const char* am;
        TDesignatorPlace place;
    };
    using enum TDesignatorPlace;
    // A codeset or a modifier must not hide the locale: "es_ES.UTF-8@euro" still finds the Spanish
    // words.
    for (const Case& k :
         {Case{"es_ES.UTF-8@euro", "a.\u00a0m.", After}, Case{"ja_JP", "午前", Before},
          Case{"zh_CN.UTF-8", "上午", Before}, Case{"ko_KR.UTF-8", "오전", BeforeSpaced},
          Case{"ar_SA", "ص", After}, Case{"C", "AM", After}}) {
        const std::optional<TDayPeriods> periods = CldrDayPeriods(k.locale);
        // This has to stop the test, because the lines below read through the optional.
        ASSERT_TRUE(periods.has_value()) << k.locale;
        EXPECT_EQ(periods->am, k.am) << k.locale;
        EXPECT_FALSE(periods->pm.empty()) << k.locale;
        EXPECT_EQ(periods->place, k.place) << k.locale;
    }
}

}  // namespace
}  // namespace vt
