// The window system's own request to keep a window above all normal windows, or to put
// it back among them: the window manager's "above" state on X11, SetWindowPos with
// HWND_TOPMOST on Windows. False where the system has none, or it was refused: Qt's own
// handling of the stay-on-top flag then stands.
#pragma once

#include <QtGui/QWindow>

namespace vt {

bool RequestNativeAbove(QWindow* window, bool onTop);

}  // namespace vt
