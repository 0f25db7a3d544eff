// The X server the application talks to, and the little of its protocol the window's
// helpers share. Only where X11 is built.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace vt {

// Qt's own connection; null when the application does not run on X11.
xcb_connection_t* X11Connection();

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

xcb_window_t RootOf(xcb_connection_t* connection);

// A property of 32-bit items (atoms, cardinals, windows); empty when it is not set.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type);

// _NET_WM_DESKTOP's word for a window on every workspace.
inline constexpr std::uint32_t kEveryDesktop = 0xFFFFFFFF;

// The workspace the user is on (_NET_CURRENT_DESKTOP); 0 where the window manager does
// not say.
std::uint32_t CurrentDesktop(xcb_connection_t* connection);

}  // namespace vt
