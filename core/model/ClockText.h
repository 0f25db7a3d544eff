// The text a clock panel shows, as a function of the clock's settings, the current
// time and the user's locale.
#pragma once

#include <string>

#include "core/model/LocaleData.h"
#include "core/model/SystemClock.h"
#include "core/model/WinTypes.h"

namespace vt {

struct TClockSettings {
    bool LocalTime = false;  // show the computer's own local time; TimeZone is ignored
    bool ShowSeconds = false;
    bool AM_PM = false;     // 12-hour text with the locale's designator
    bool ShowDate = false;  // the short date instead of the time
    TIME_ZONE_INFORMATION TimeZone{};
};

// The picture of a clock's time; a 12-hour one puts the designator where `place` says.
const char* TimePicture(bool amPm, bool showSeconds,
                        TDesignatorPlace place = TDesignatorPlace::After);

// The time (or date) the clock shows right now. On the Windows 95/98 family a zone
// clock follows its bias alone; elsewhere its daylight saving rule too. Empty when
// the text cannot be formatted.
std::string ClockText(const TClockSettings& settings, TTimeSource& clock,
                      const TLocaleData& locale);

}  // namespace vt
