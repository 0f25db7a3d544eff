// Window stacking, as SetWindowPos offers it: a window above all normal windows, or
// back among them, without moving, resizing, hiding or re-creating it.
#pragma once

#include <QtGui/QWindow>
#include <cstdint>
#include <functional>

namespace vt {

using HWND = QWindow*;
using UINT = std::uint32_t;

// The platform's own markers: no window is at these addresses.
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);    // NOLINT(performance-no-int-to-ptr)
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);  // NOLINT(performance-no-int-to-ptr)
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;

// Only the stacking requests are carried out: HWND_TOPMOST and HWND_NOTOPMOST with
// SWP_NOMOVE | SWP_NOSIZE. On X11 that is the window manager's "above" state.
bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);

// For tests: sees every call instead of the window system; an empty hook restores it.
using TSetWindowPosHook = std::function<void(HWND window, HWND insertAfter, UINT flags)>;
void SetWindowPosHook(TSetWindowPosHook hook);

}  // namespace vt
