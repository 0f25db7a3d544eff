/*
 * Turns a clock's settings and the current instant into the text it shows. ClockText first settles
 * which time to show through TimeToShow, then has the date or time formatter write it in the
 * locale's words. Local time comes straight from the time source; a zone clock starts from UTC and
 * is shifted by one of two routes, depending on the platform family.
 */
#include "core/model/ClockText.h"

#include "core/model/DateTimeValue.h"
#include "core/model/QorTools.h"
#include "core/model/TimeFormat.h"
#include "core/model/ZoneConversion.h"

namespace vt {

namespace {

SYSTEMTIME TimeToShow(const TClockSettings& settings, TTimeSource& clock) {
    if (settings.LocalTime) {
        return clock.GetLocalTime();
    }
    const SYSTEMTIME utc = clock.GetSystemTime();
    SYSTEMTIME shown = utc;
    if (IsWin9x()) {
        // Bias is UTC minus local time in minutes, so it is negated: a Bias of -60 moves 12:00 to
        // 13:00.
        const TDateTime shifted =
            AddTime(SystemTimeToDateTime(utc), 0, -settings.TimeZone.Bias, 0, 0);
        const WORD utcWeekday = shown.wDayOfWeek;
        shown = DateTimeToSystemTime(shifted);
        shown.wDayOfWeek = utcWeekday;  // this path never recomputes the weekday
    } else {
        // A failed conversion leaves the UTC time in place.
        SystemTimeToTzSpecificLocalTime(&settings.TimeZone, &utc, &shown);
    }
    return shown;
}

}  // namespace

const char* TimePicture(bool amPm, bool showSeconds, TDesignatorPlace place) {
    if (amPm) {
        switch (place) {
            case TDesignatorPlace::Before:
                return showSeconds ? "tth':'mm':'ss" : "tth':'mm";
            case TDesignatorPlace::BeforeSpaced:
                return showSeconds ? "tt h':'mm':'ss" : "tt h':'mm";
            case TDesignatorPlace::After:
                break;
        }
        return showSeconds ? "h':'mm':'ss tt" : "h':'mm tt";
    }
    return showSeconds ? "HH:mm:ss" : "HH:mm";
}

std::string ClockText(const TClockSettings& settings, TTimeSource& clock,
                      const TLocaleData& locale) {
    const SYSTEMTIME shown = TimeToShow(settings, clock);
    const char* picture = TimePicture(settings.AM_PM, settings.ShowSeconds, locale.designatorPlace);
    char buffer[100];
    // With ShowDate the null picture selects the locale's short date. A result of 0, as for a text
    // over 100 bytes with its terminator, becomes an empty string.
    const int written =
        settings.ShowDate
            ? GetDateFormatA(locale, DATE_SHORTDATE, shown, nullptr, buffer, sizeof buffer)
            : GetTimeFormatA(locale, 0, shown, picture, buffer, sizeof buffer);
    return written > 0 ? std::string(buffer) : std::string();
}

}  // namespace vt
