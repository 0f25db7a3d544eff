// A locale's time data from the system's locale database, as the clock text uses it.
#include <gtest/gtest.h>

#include <string>

#include "core/model/LocaleData.h"

namespace vt {
namespace {

TEST(LocaleReaderWindows, NamedLocalesAndTheInvariantOne) {
    // This name carries an encoding suffix and "en_US" below does not, so both forms must load.
    const TLocaleData german = LoadLocaleData("de_DE.UTF-8");
    // Day, month, year with dots ("dd.MM.yyyy" on Windows, "d.M.yyyy" under Wine).
    const std::string& picture = german.shortDatePicture;
    EXPECT_LT(picture.find('d'), picture.find(".M")) << picture;
    EXPECT_LT(picture.find(".M"), picture.find(".yyyy")) << picture;
    // find gives npos, the largest value, for a missing part, so the comparison above would pass
    // without a year; this line rules that out.
    EXPECT_NE(picture.find(".yyyy"), std::string::npos) << picture;
    // Months count from zero, so index 2 is March, and the umlaut must arrive as UTF-8.
    EXPECT_EQ(german.monthNames[2], "März");
    EXPECT_EQ(german.dayNames[0], "Sonntag") << "days count from Sunday";

    const TLocaleData english = LoadLocaleData("en_US");
    EXPECT_EQ(english.amDesignator, "AM");
    EXPECT_EQ(english.pmDesignator, "PM");
    EXPECT_EQ(english.shortDatePicture, "M/d/yyyy");
    EXPECT_EQ(english.abbreviatedDayNames[6], "Sat");
    EXPECT_EQ(english.designatorPlace, TDesignatorPlace::After);
    const TLocaleData korean = LoadLocaleData("ko_KR");
    EXPECT_NE(korean.designatorPlace, TDesignatorPlace::After) << "오전 9:00";

    // None of these names a language and region Windows knows, yet each must still yield English
    // month names and a usable date picture.
    for (const char* name : {"C", "POSIX", "xx_NOWHERE"}) {
        const TLocaleData invariant = LoadLocaleData(name);
        EXPECT_EQ(invariant.monthNames[0], "January") << name;
        EXPECT_FALSE(invariant.shortDatePicture.empty()) << name;
    }
}

TEST(LocaleReaderWindows, CodePagesBecomeUtf8) {
    // Byte E4 is "ä" in code page 1252; text already in UTF-8 must come back unchanged.
    EXPECT_EQ(ToUtf8("M\xE4rz", "CP1252"), "März");
    EXPECT_EQ(ToUtf8("März", "UTF-8"), "März");
}

}  // namespace
}  // namespace vt
