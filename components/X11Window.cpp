#include "X11Window.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace vt {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != u"xcb") {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

}  // namespace

bool RequestNetWmAbove(QWindow* window, bool above) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window == nullptr) {
        return false;
    }
    static const xcb_atom_t netWmState = Atom(connection, "_NET_WM_STATE");
    static const xcb_atom_t netWmStateAbove = Atom(connection, "_NET_WM_STATE_ABOVE");

    // EWMH, "_NET_WM_STATE": a client message to the root window, which the window
    // manager carries out on the same window, where it stands.
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = netWmState;
    message.data.data32[0] = above ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    message.data.data32[1] = netWmStateAbove;
    message.data.data32[3] = 1;  // the request comes from an application
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

std::optional<QPoint> X11ScreenPosition(QWindow* window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window == nullptr) {
        return std::nullopt;
    }
    const xcb_translate_coordinates_cookie_t cookie = xcb_translate_coordinates(
        connection, static_cast<xcb_window_t>(window->winId()), RootOf(connection), 0, 0);
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    const QPoint position(reply->dst_x, reply->dst_y);
    std::free(reply);
    return position;
}

void SyncX11Position(QWindow* window) {
    xcb_connection_t* connection = X11Connection();
    const std::optional<QPoint> real = X11ScreenPosition(window);
    if (connection == nullptr || !real || *real == window->position()) {
        return;
    }
    // ICCCM 4.1.5: a window manager answers a configure request that does not resize
    // with a synthetic ConfigureNotify in root coordinates, which Qt takes as true.
    const std::uint32_t position[] = {static_cast<std::uint32_t>(real->x()),
                                      static_cast<std::uint32_t>(real->y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    xcb_flush(connection);
}

}  // namespace vt
