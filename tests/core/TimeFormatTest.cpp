/*
 * Checks how time and date pictures are turned into text, and what the formatters do when the
 * buffer is too small or the time is invalid. Two helpers format into a buffer that is ample for
 * these pictures and turn a failure into a visible marker string. The failure test calls the
 * formatters directly, since it needs a tight buffer and the raw return value.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/model/TimeFormat.h"
#include "tests/support/Locales.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using test::At;

std::string Time(const char* picture, const SYSTEMTIME& t) {
    char buffer[100];
    const int written = GetTimeFormatA(test::EnglishLocale(), 0, t, picture, buffer, 100);
    return written > 0 ? std::string(buffer) : "<failed>";
}

std::string Date(const char* picture, const SYSTEMTIME& t, const TLocaleData& locale) {
    char buffer[100];
    const int written = GetDateFormatA(locale, DATE_SHORTDATE, t, picture, buffer, 100);
    return written > 0 ? std::string(buffer) : "<failed>";
}

TEST(TimeFormat, PictureLetters) {
    const SYSTEMTIME t = At(2026, 5, 1, 0, 5, 9);
    EXPECT_EQ(Time("H:HH h:hh m:mm s:ss", t), "0:00 12:12 5:05 9:09");
    EXPECT_EQ(Time("t tt", t), "A AM");
    EXPECT_EQ(Time("h' o''clock' tt", At(2026, 5, 1, 15)), "3 o'clock PM");
    EXPECT_EQ(Time("HH'h'mm", t), "00h05");
    // A quoted part is copied literally, but here each bare t turns into A, the one-letter form of
    // AM.
    EXPECT_EQ(Time("unquoted text", t), "unquoAed AexA");  // unquoted, "t" is the designator
}

TEST(TimeFormat, DatePicturesAndNames) {
    TLocaleData locale = test::EnglishLocale();
    // The name tables count from zero: entry 6 is July, and day entry 3 is Wednesday with Sunday
    // as 0.
    locale.monthNames[6] = "July";
    locale.abbreviatedMonthNames[6] = "Jul";
    locale.dayNames[3] = "Wednesday";
    locale.abbreviatedDayNames[3] = "Wed";
    SYSTEMTIME t = At(2026, 7, 1);
    t.wDayOfWeek = 0;  // the weekday comes from the date, not from this member
    EXPECT_EQ(Date("d dd ddd dddd", t, locale), "1 01 Wed Wednesday");
    EXPECT_EQ(Date("M MM MMM MMMM", t, locale), "7 07 Jul July");
    EXPECT_EQ(Date("y yy yyyy", At(2009, 1, 1), locale), "9 09 2009");
    EXPECT_EQ(Date(nullptr, t, locale), "07/01/2026");
}

TEST(TimeFormat, FailsWithoutTouchingTheBuffer) {
    char buffer[8];
    std::strcpy(buffer, "keep");
    const TLocaleData locale = test::EnglishLocale();
    // "HH:mm:ss" needs eight characters and a terminator, nine in all, so it fails. "HH:mm:s"
    // needs exactly eight, and the returned count includes the terminator.
    EXPECT_EQ(GetTimeFormatA(locale, 0, At(2026, 1, 1, 12), "HH:mm:ss", buffer, 8), 0);
    EXPECT_EQ(GetTimeFormatA(locale, 0, At(2026, 1, 1, 12), "HH:mm:s", buffer, 8), 8);
    // The successful call above overwrote the buffer, so the marker is set again before the two
    // failing calls that must leave it alone.
    std::strcpy(buffer, "keep");
    SYSTEMTIME badHour = At(2026, 1, 1);
    badHour.wHour = 24;
    EXPECT_EQ(GetTimeFormatA(locale, 0, badHour, "HH", buffer, 8), 0);
    EXPECT_EQ(GetDateFormatA(locale, DATE_SHORTDATE, At(2026, 2, 29), nullptr, buffer, 8), 0);
    EXPECT_STREQ(buffer, "keep");
}

}  // namespace
}  // namespace vt
