/*
 * Checks the string ClockText makes from a clock's settings, the current time and a locale. Each
 * test sets the fake clock to a local or a UTC time, fills in the settings and compares the whole
 * text. With LocalTime set the local time is shown as it is; otherwise UTC is shifted by the
 * zone's bias, with daylight saving on the NT family but not on Win9x, which some tests choose
 * through InjectPlatformId. ShowDate puts the date in place of the time.
 */
#include <gtest/gtest.h>

#include "core/model/ClockText.h"
#include "core/model/QorTools.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Locales.h"
#include "tests/support/ScopedOverride.h"
#include "tests/support/TestTime.h"

namespace vt {
namespace {

using test::At;

class ClockTextTest : public testing::Test {
protected:
    // Reads the fake clock at the moment of the call, so the time must be set first; one test can
    // call it again after changing a setting.
    std::string Text(const TClockSettings& settings,
                     const TLocaleData& locale = test::EnglishLocale()) {
        return ClockText(settings, clock, locale);
    }

    test::FakeClock clock;
};

TEST_F(ClockTextTest, FourTimePictures) {
    struct Case {
        bool amPm, seconds;
        SYSTEMTIME time;
        const char* text;
    };
    // The 24-hour pictures pad the hour to two digits and the 12-hour ones do not. Hours 0 and 12
    // both show as 12, and 13:45 becomes 1:45 PM.
    for (const Case& c : {
             Case{false, true, At(2026, 5, 1, 7, 5, 9), "07:05:09"},
             Case{false, false, At(2026, 5, 1, 7, 5, 9), "07:05"},
             Case{true, true, At(2026, 5, 1, 7, 5, 9), "7:05:09 AM"},
             Case{true, false, At(2026, 5, 1, 7, 5, 9), "7:05 AM"},
             Case{true, false, At(2026, 5, 1, 0, 30), "12:30 AM"},
             Case{true, false, At(2026, 5, 1, 12, 0), "12:00 PM"},
             Case{true, false, At(2026, 5, 1, 13, 45), "1:45 PM"},
             Case{false, true, At(2026, 5, 1, 23, 59, 59), "23:59:59"},
         }) {
        TClockSettings settings;
        settings.LocalTime = true;
        settings.AM_PM = c.amPm;
        settings.ShowSeconds = c.seconds;
        clock.SetLocal(c.time);
        EXPECT_EQ(Text(settings), c.text);
    }
}

TEST_F(ClockTextTest, DesignatorWhereTheLanguageWritesIt) {
    TLocaleData japanese = test::EnglishLocale();
    japanese.amDesignator = "午前";
    japanese.pmDesignator = "午後";
    TClockSettings settings;
    settings.LocalTime = true;
    settings.AM_PM = true;
    clock.SetLocal(At(2026, 5, 1, 13, 10, 5));
    // Before joins the designator straight to the hour, while BeforeSpaced puts a space between
    // them.
    japanese.designatorPlace = TDesignatorPlace::Before;
    EXPECT_EQ(Text(settings, japanese), "午後1:10");
    settings.ShowSeconds = true;
    EXPECT_EQ(Text(settings, japanese), "午後1:10:05");
    japanese.designatorPlace = TDesignatorPlace::BeforeSpaced;
    EXPECT_EQ(Text(settings, japanese), "午後 1:10:05");
    settings.AM_PM = false;
    EXPECT_EQ(Text(settings, japanese), "13:10:05") << "24 hours: no designator anywhere";
}

TEST_F(ClockTextTest, LocalClockIgnoresItsZone) {
    TClockSettings settings;
    settings.LocalTime = true;
    // If this bias were applied, 12:00 UTC would show as 21:00.
    settings.TimeZone.Bias = -540;
    clock.SetUtc(At(2026, 7, 1, 12, 0));  // 14:00 local
    EXPECT_EQ(Text(settings), "14:00");
}

TEST_F(ClockTextTest, ZoneClockShowsItsZonesDateNearMidnight) {
    TClockSettings settings;
    settings.TimeZone.Bias = -540;  // UTC+9
    settings.ShowDate = true;
    // Nine hours on from 20:00 is 05:00 the next day, so the date has to come from the shifted
    // time and not from UTC.
    clock.SetUtc(At(2026, 7, 1, 20, 0));
    EXPECT_EQ(Text(settings), "07/02/2026");
    EXPECT_EQ(Text(settings, test::GermanLocale()), "02.07.2026");
    settings.ShowDate = false;
    EXPECT_EQ(Text(settings), "05:00");
}

TEST_F(ClockTextTest, GermanLocaleHasNoDesignators) {
    TClockSettings settings;
    settings.LocalTime = true;
    settings.AM_PM = true;
    clock.SetLocal(At(2026, 5, 1, 13, 45));
    // The designator is empty, but the space that comes before it stays in the text.
    EXPECT_EQ(Text(settings, test::GermanLocale()), "1:45 ");
}

TEST_F(ClockTextTest, Win9xFamilyShiftsByBiasAloneAcrossDateLines) {
    test::ScopedOverride win9x{&InjectPlatformId, VER_PLATFORM_WIN32_WINDOWS};
    TClockSettings settings;
    // Local time is UTC minus the bias, so -60 moves 23:30 on to 00:30 and into the next year.
    settings.TimeZone.Bias = -60;
    clock.SetUtc(At(2026, 12, 31, 23, 30));
    EXPECT_EQ(Text(settings), "00:30");
    settings.ShowDate = true;
    EXPECT_EQ(Text(settings), "01/01/2027");

    // The other direction: 03:00 less five hours is 22:00 the day before, and 2026 has no 29
    // February.
    settings.TimeZone.Bias = 300;
    clock.SetUtc(At(2026, 3, 1, 3, 0));
    EXPECT_EQ(Text(settings), "02/28/2026");
    settings.ShowDate = false;
    EXPECT_EQ(Text(settings), "22:00");
}

TEST_F(ClockTextTest, DaylightSavingOnNtButNotOnWin9x) {
    TClockSettings settings;
    settings.TimeZone.Bias = 300;
    // Added to Bias while daylight time holds: 300 - 60 = 240 minutes, so 12:00 UTC in July shows
    // 08:00. On Win9x the bias of 300 stands alone and gives 07:00.
    settings.TimeZone.DaylightBias = -60;
    settings.TimeZone.DaylightDate = test::Rule(0, 4, 0, 1, 2);
    settings.TimeZone.StandardDate = test::Rule(0, 10, 0, 5, 2);
    clock.SetUtc(At(2026, 7, 1, 12, 0));
    EXPECT_EQ(Text(settings), "08:00");
    test::ScopedOverride win9x{&InjectPlatformId, VER_PLATFORM_WIN32_WINDOWS};
    EXPECT_EQ(Text(settings), "07:00");
}

TEST_F(ClockTextTest, AllZeroZoneShowsUtc) {
    // The default settings are enough here: LocalTime is off and the zone has no bias, so the UTC
    // time comes out unshifted.
    TClockSettings settings;
    clock.SetUtc(At(2026, 7, 1, 12, 34, 56));
    settings.ShowSeconds = true;
    EXPECT_EQ(Text(settings), "12:34:56");
}

TEST_F(ClockTextTest, FailedConversionShowsUtc) {
    TClockSettings settings;
    settings.TimeZone.Bias = -60;
    SYSTEMTIME malformed = At(2026, 7, 1, 12, 0);
    // Milliseconds run from 0 to 999. With the conversion refused, the text falls back to the UTC
    // time, not to the 13:00 the bias would give.
    malformed.wMilliseconds = 1000;  // not a time the conversion takes
    clock.SetUtc(malformed);
    EXPECT_EQ(Text(settings), "12:00");
}

TEST_F(ClockTextTest, TextThatDoesNotFitTheBufferIsNeverShown) {
    TLocaleData locale = test::EnglishLocale();
    // Both the time and the date are made too long, since each has its own picture; the result
    // must be empty and not a cut-off text.
    locale.pmDesignator = std::string(120, 'P');
    locale.shortDatePicture = std::string(120, '-');
    TClockSettings settings;
    settings.LocalTime = true;
    settings.AM_PM = true;
    clock.SetLocal(At(2026, 5, 1, 13, 45));
    EXPECT_EQ(Text(settings, locale), "");
    settings.ShowDate = true;
    EXPECT_EQ(Text(settings, locale), "");
}

}  // namespace
}  // namespace vt
