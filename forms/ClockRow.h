// How the window lays out its parts: the title strip across the top, the clocks side
// by side below it, the local clock at the right end. Sizes in pixels.
#pragma once

#include <QtWidgets/QWidget>
#include <vector>

#include "components/QorClock.h"

namespace vt {

inline constexpr int kTitleHeight = 22;
inline constexpr int kClockHeight = 18;
// The line of names under the clocks, when it shows.
inline constexpr int kNameLineHeight = 14;
// The window is kLocalClockWidth + kAddedClockWidth x (added clocks) wide.
inline constexpr int kLocalClockWidth = 70;
inline constexpr int kAddedClockWidth = 60;

// Yellow bold text on blue; grey while the clocks preview another time than now, so
// that it is never taken for the present.
void SetClockLook(TQorClock& clock, bool preview);

// The host's left-aligned clocks in the order aligning places them: `aligning` first,
// then the others by their distance from the left edge.
std::vector<TQorClock*> AlignOrder(const QWidget& host, const QWidget* aligning);

// Side by side from the left edge, below the title strip: each keeps its width and
// fills the height from the strip down to `bottom`.
void PlaceSideBySide(const std::vector<TQorClock*>& row, int bottom);

}  // namespace vt
