// What Qt does not get right for an X11 top-level window under every window manager.
#pragma once

#include <QtCore/QPoint>
#include <QtGui/QWindow>
#include <optional>

namespace vt {

// Sends the _NET_WM_STATE request to add or remove _NET_WM_STATE_ABOVE for the
// mapped `window`. False when the application does not run on X11.
bool RequestNetWmAbove(QWindow* window, bool above);

// Where the window's top left corner really is on the screen, as the X server says;
// nullopt off X11. Qt's own record can be left at 0,0 when a window manager takes in a
// window that was positioned after its native window was made.
std::optional<QPoint> X11ScreenPosition(QWindow* window);

// Puts Qt's record of the window's position right where it has gone stale: asks the
// window manager to move the window where it already is, which it answers with the
// window's true place. Does nothing off X11 or when the record is right.
void SyncX11Position(QWindow* window);

}  // namespace vt
