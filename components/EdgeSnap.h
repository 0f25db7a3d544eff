// Where a window being dragged settles: an edge that comes within reach of a screen's
// edge, or of another window's, lies against it.
#pragma once

#include <QtCore/QRect>
#include <vector>

namespace vt {

// How near an edge draws the window, in the desktop's own (scaled) pixels.
inline constexpr int kSnapReach = 12;

// The top left corner for `window` (where the drag would put it). On each axis the
// nearest edge within `reach` wins: a screen area's edge from inside, another window's
// edge from either side (beside it or in line with it) where the two overlap or nearly
// do on the other axis. Areas are the screens' work areas; `others` the frames of the
// windows on show.
QPoint SnapToEdges(const QRect& window, const std::vector<QRect>& areas,
                   const std::vector<QRect>& others, int reach = kSnapReach);

}  // namespace vt
