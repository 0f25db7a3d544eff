#include <gtest/gtest.h>

#include "LocaleData.h"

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

}  // namespace
}  // namespace vt
