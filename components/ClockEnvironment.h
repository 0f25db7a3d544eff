// What a clock panel reads: the time source that gives it "now" and the locale its text
// follows. The program hands every panel the system's clock and the user's locale, the
// time-shift preview a shifted clock, and tests their own.
#pragma once

#include "core/model/LocaleData.h"
#include "core/model/SystemClock.h"

namespace vt {

struct TClockEnvironment {
    TTimeSource* time;
    const TLocaleData* locale;
};

// The system's clock and the locale of the program's environment, read once: the
// locale of a running program does not change.
TClockEnvironment SystemClockEnvironment();

}  // namespace vt
