// The other windows on show, for a window dragged among them to line up with.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QWindow>
#include <vector>

namespace vt {

// The frames of the windows on the current workspace, neither hidden nor minimised,
// `own` left out, in Qt's device-independent desktop coordinates. Empty where the
// window system does not tell (Qt's offscreen and Wayland platforms).
std::vector<QRect> OtherWindowFrames(const QWindow* own);

// A rectangle in the window system's device pixels, in Qt's device-independent ones:
// scaled by the ratio of the screen it lies on, about that screen's top left corner,
// which Qt leaves unscaled.
QRect FromDevicePixels(const QRect& rect);

}  // namespace vt
