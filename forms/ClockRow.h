// How the window lays out its parts: the title strip across the top, the clocks side
// by side below it, the local clock at the right end. Sizes in pixels.
#pragma once

#include <QtWidgets/QWidget>
#include <vector>

#include "components/QorClock.h"

namespace vt {

inline constexpr int kTitleHeight = 22;
// The window is kLocalClockWidth + kAddedClockWidth x (added clocks) wide.
inline constexpr int kLocalClockWidth = 70;
inline constexpr int kAddedClockWidth = 60;

// The host's left-aligned clocks in the order aligning places them: `aligning` first,
// then the others by their distance from the left edge.
std::vector<TQorClock*> AlignOrder(const QWidget& host, const QWidget* aligning);

// Side by side from the left edge, below the title strip of a window `height` high:
// each keeps its width and fills the height below the strip.
void PlaceSideBySide(const std::vector<TQorClock*>& row, int height);

}  // namespace vt
