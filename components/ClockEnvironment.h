// Where every clock panel takes "now" and the user's locale from. The program uses
// the system clock and the locale of its environment; tests hand in their own.
#pragma once

#include <cstdint>

#include "core/model/LocaleData.h"
#include "core/model/SystemClock.h"

namespace vt {

TTimeSource& ClockTimeSource();
const TLocaleData& ClockLocale();

// For tests: nullptr restores the system's.
void SetClockTimeSource(TTimeSource* source);
void SetClockLocale(const TLocaleData* locale);

// Counts the changes above: a text computed under one count is stale under another,
// even where a new source or locale sits at the address of the old one.
std::uint64_t ClockEnvironmentGeneration();

}  // namespace vt
