// Where every clock panel takes "now" and the user's locale from. The program uses
// the system clock and the locale of its environment; tests hand in their own.
#pragma once

#include "core/LocaleData.h"
#include "core/SystemClock.h"

namespace vt {

TTimeSource& ClockTimeSource();
const TLocaleData& ClockLocale();

// For tests: nullptr restores the system's.
void SetClockTimeSource(TTimeSource* source);
void SetClockLocale(const TLocaleData* locale);

}  // namespace vt
