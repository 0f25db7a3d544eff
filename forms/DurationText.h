// How spans of time read, with the locale's signs and the clocks' digits: a clock's
// offset from local time in its tooltip, the shift of the time preview, the day marker.
#pragma once

#include <QtCore/QString>
#include <chrono>
#include <cstdint>

namespace vt {

// "8 h ahead", "5 h 30 min behind", "same time as here".
QString OffsetText(std::chrono::minutes ahead);
// "+3:00", "-0:15".
QString ShiftText(std::chrono::minutes shift);
// "+1", "−1": the day after or before the local clock's; empty for the same day.
// Compact enough for the narrowest clock beside its name, the same in every language,
// and read against the clock at the right end rather than a weekday the reader must
// first place.
QString DayMarker(std::int64_t days);

}  // namespace vt
