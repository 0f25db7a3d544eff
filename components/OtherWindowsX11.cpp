/*
 * Reads the window manager's client list from the root window and turns the windows that pass its
 * tests into frame rectangles. Desktop and state are tested first, so a window dropped there costs
 * no geometry requests. FrameOf works in device pixels, and its result is converted only as it
 * joins the list.
 */
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "components/OtherWindows.h"
#include "components/X11Connection.h"

namespace vt {

namespace {

// Where the window manager draws a client window's frame: the client's place on the
// root window, grown by the frame's extents (_NET_FRAME_EXTENTS: left, right, top,
// bottom). Null when the window is gone or not mapped.
std::optional<QRect> FrameOf(xcb_connection_t* connection, xcb_window_t window) {
    static const xcb_atom_t netFrameExtents = Atom(connection, "_NET_FRAME_EXTENTS");
    // All three requests are sent before the first reply is awaited, so they share one round trip
    // to the server instead of taking three.
    const auto attributesCookie = xcb_get_window_attributes(connection, window);
    const auto geometryCookie = xcb_get_geometry(connection, window);
    const auto placeCookie =
        xcb_translate_coordinates(connection, window, RootOf(connection), 0, 0);
    auto* attributes = xcb_get_window_attributes_reply(connection, attributesCookie, nullptr);
    auto* geometry = xcb_get_geometry_reply(connection, geometryCookie, nullptr);
    auto* place = xcb_translate_coordinates_reply(connection, placeCookie, nullptr);
    std::optional<QRect> frame;
    // A window can close between the listing and these requests; its replies are then null and the
    // frame stays empty.
    if (attributes != nullptr && geometry != nullptr && place != nullptr &&
        attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
        std::vector<std::uint32_t> extents =
            Property32(connection, window, netFrameExtents, XCB_ATOM_CARDINAL);
        // A window without the property gets zero extents, so its frame is the client area itself,
        // and the four reads below stay in range.
        extents.resize(4, 0);
        const auto [left, right, top, bottom] =
            std::array{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
                       static_cast<int>(extents[2]), static_cast<int>(extents[3])};
        // A 400 by 300 client at (105, 130) with extents 5, 5, 30, 5 gives a frame at (100, 100),
        // 410 wide and 335 high.
        frame = QRect(place->dst_x - left, place->dst_y - top, geometry->width + left + right,
                      geometry->height + top + bottom);
    }
    // xcb leaves each reply to the caller to free; freeing a null one does nothing.
    std::free(attributes);
    std::free(geometry);
    std::free(place);
    return frame;
}

}  // namespace

std::vector<QRect> OtherWindowFrames(const QWindow* own) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return {};
    }
    static const xcb_atom_t netClientList = Atom(connection, "_NET_CLIENT_LIST_STACKING");
    static const xcb_atom_t netWmDesktop = Atom(connection, "_NET_WM_DESKTOP");
    static const xcb_atom_t netWmState = Atom(connection, "_NET_WM_STATE");
    static const xcb_atom_t hidden = Atom(connection, "_NET_WM_STATE_HIDDEN");
    const std::uint32_t current = CurrentDesktop(connection);
    // Without an own window the id is 0, which no X window has, so nothing is skipped.
    const auto ownId = own != nullptr ? static_cast<xcb_window_t>(own->winId()) : xcb_window_t{};
    std::vector<QRect> frames;
    for (const xcb_window_t window :
         Property32(connection, RootOf(connection), netClientList, XCB_ATOM_WINDOW)) {
        if (window == ownId) {
            continue;
        }
        const std::vector<std::uint32_t> desktop =
            Property32(connection, window, netWmDesktop, XCB_ATOM_CARDINAL);
        // A window that states no desktop is kept, as is one shown on every desktop.
        if (!desktop.empty() && desktop.front() != current && desktop.front() != kEveryDesktop) {
            continue;
        }
        const std::vector<std::uint32_t> state =
            Property32(connection, window, netWmState, XCB_ATOM_ATOM);
        if (std::find(state.begin(), state.end(), hidden) != state.end()) {
            continue;
        }
        if (const std::optional<QRect> frame = FrameOf(connection, window)) {
            frames.push_back(FromDevicePixels(*frame));
        }
    }
    return frames;
}

}  // namespace vt
