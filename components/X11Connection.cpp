/*
 * Borrows Qt's connection to the X server and reads atoms, the root window and 32-bit properties
 * through it. Atom and Property32 each send a request, wait for its reply and free it;
 * CurrentDesktop is built on both. A failed query gives an empty value rather than an error:
 * XCB_ATOM_NONE, an empty list or desktop 0.
 */
#include "components/X11Connection.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace vt {

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != u"xcb") {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The 0 (only_if_exists) has the server create a name it does not know yet, so XCB_ATOM_NONE means
// that the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    // The root of the first screen in the connection's setup.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type) {
    // Long enough for any list the window manager keeps (_NET_SUPPORTED, the clients).
    constexpr std::uint32_t kMostItems = 4096;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, kMostItems);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return {};
    }
    std::vector<std::uint32_t> items;
    // An unset property has format 0, and one of another type comes with no value: both give an
    // empty list.
    if (reply->format == 32) {
        const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The length counts bytes: 12 bytes are three items.
        items.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

std::uint32_t CurrentDesktop(xcb_connection_t* connection) {
    static const xcb_atom_t netCurrentDesktop = Atom(connection, "_NET_CURRENT_DESKTOP");
    const std::vector<std::uint32_t> desktop =
        Property32(connection, RootOf(connection), netCurrentDesktop, XCB_ATOM_CARDINAL);
    return desktop.empty() ? 0 : desktop.front();
}

}  // namespace vt
