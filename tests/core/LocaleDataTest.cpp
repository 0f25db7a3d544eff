#include <gtest/gtest.h>

#include "core/model/LocaleData.h"

#include <cstdio>

namespace vt {
namespace {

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
    EXPECT_EQ(c.monthNames[0], "January");
    EXPECT_EQ(c.abbreviatedDayNames[0], "Sun");

    const TLocaleData unknown = LoadLocaleData("xx_NOWHERE.UTF-8");
    EXPECT_EQ(unknown.shortDatePicture, c.shortDatePicture);
}

TEST(LocaleData, LegacyCodesetsBecomeUtf8) {
    EXPECT_EQ(ToUtf8("\xf0\xec", "ISO-8859-7"), "πμ");
    EXPECT_EQ(ToUtf8("\xb8\xe1\xc1\xb0", "EUC-JP"), "午前");
    EXPECT_EQ(ToUtf8("\xc9\xcf\xce\xe7", "GB2312"), "上午");
    EXPECT_EQ(ToUtf8("plain", "UTF-8"), "plain");
    EXPECT_EQ(ToUtf8("a\xff"
                     "b",
                     "ISO-8859-7"),
              "a?b")
        << "0xFF is undefined there";
    EXPECT_EQ(ToUtf8("text", "NO-SUCH-CODESET"), "text");
}

// Real locales, where the machine has them (Debian's locales-all).
TEST(LocaleData, InstalledLocales) {
    const TLocaleData c = LoadLocaleData("C");
    struct Case {
        const char* locale;
        const char* am;
        const char* pm;
        const char* firstMonth;
    };
    for (const Case& k : {Case{"el_GR.ISO-8859-7", "πμ", "μμ", "Ιανουαρίου"},
                          Case{"ja_JP.EUC-JP", "午前", "午後", "1月"},
                          Case{"de_DE.UTF-8", "AM", "PM", "Januar"},  // no designators of its own
                          Case{"fr_FR.UTF-8", "AM", "PM", "janvier"}}) {
        const TLocaleData data = LoadLocaleData(k.locale);
        if (data.monthNames[0] == c.monthNames[0]) {
            std::printf("skipped %s: not installed\n", k.locale);
            continue;
        }
        EXPECT_EQ(data.amDesignator, k.am) << k.locale;
        EXPECT_EQ(data.pmDesignator, k.pm) << k.locale;
        EXPECT_EQ(data.monthNames[0], k.firstMonth) << k.locale;
    }
}

}  // namespace
}  // namespace vt
