// Where the windows appear.
#pragma once

#include <QtWidgets/QWidget>

namespace vt {

// Centred on its screen by its present size, never off its top or left edge.
void CentreOnScreen(QWidget& window);

// Where a window's span along one axis starts so that it ends within an area's span,
// in device-independent pixels, as far as it can (a longer one keeps its end inside).
// On a scaled screen each is rounded to device pixels on its own, so the window's far
// edge could round past the area's: `ratio` and the screen's `origin`, about which Qt
// scales, move it back as far as that needs.
int StartWithin(int start, int size, int areaStart, int areaSize, int origin, qreal ratio);

}  // namespace vt
