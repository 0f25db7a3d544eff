#include "components/X11Window.h"

#include <xcb/xcb.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "components/X11Connection.h"

namespace vt {

namespace {

// EWMH requests are client messages to the root window, which the window manager
// carries out on the window they name.
void SendToWindowManager(xcb_connection_t* connection, QWindow* window, xcb_atom_t type,
                         std::initializer_list<std::uint32_t> data) {
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// "_NET_WM_STATE", on the same window, where it stands.
void SendNetWmState(xcb_connection_t* connection, QWindow* window, bool add, xcb_atom_t state) {
    static const xcb_atom_t netWmState = Atom(connection, "_NET_WM_STATE");
    // _NET_WM_STATE_ADD or _REMOVE, the state, no second state, from an application.
    SendToWindowManager(connection, window, netWmState, {add ? 1u : 0u, state, 0u, 1u});
}

}  // namespace

bool RequestNetWmAbove(QWindow* window, bool above) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window == nullptr) {
        return false;
    }
    static const xcb_atom_t netWmStateAbove = Atom(connection, "_NET_WM_STATE_ABOVE");
    SendNetWmState(connection, window, above, netWmStateAbove);
    return true;
}

bool RequestNetActiveWindow(QWindow* window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window == nullptr) {
        return false;
    }
    static const xcb_atom_t netActiveWindow = Atom(connection, "_NET_ACTIVE_WINDOW");
    // Source indication 2: a pager, on the user's behalf; no time stamp.
    SendToWindowManager(connection, window, netActiveWindow, {2u, XCB_CURRENT_TIME});
    return true;
}

bool RequestAllWorkspaces(QWindow* window, bool all) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window == nullptr) {
        return false;
    }
    static const xcb_atom_t netWmDesktop = Atom(connection, "_NET_WM_DESKTOP");
    // Else back to the workspace the user is on.
    const std::uint32_t desktop = all ? kEveryDesktop : CurrentDesktop(connection);
    // The property is what the window manager reads when it maps the window; a mapped
    // window's is the window manager's, which the request asks to change.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), netWmDesktop, XCB_ATOM_CARDINAL,
                        32, 1, &desktop);
    // The desktop, and a request from an application.
    SendToWindowManager(connection, window, netWmDesktop, {desktop, 1u});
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

namespace {

// Whether Qt's record of the window's position says where the X server has it at `real`
// (in the server's device pixels), as far as whole device-independent pixels can.
bool PositionRecordIsRight(QWindow* window, QPoint real) {
    // The X server counts device pixels, Qt's record device-independent ones, scaled
    // about the top left corner of the window's screen, which itself is not scaled.
    const qreal ratio = window->devicePixelRatio();
    const QPoint origin =
        window->screen() != nullptr ? window->screen()->geometry().topLeft() : QPoint();
    const QPointF recorded = QPointF(window->position() - origin) * ratio + QPointF(origin);
    // Closer than one device-independent pixel is as right as the record can be.
    return std::abs(recorded.x() - real.x()) < ratio && std::abs(recorded.y() - real.y()) < ratio;
}

}  // namespace

bool SyncX11Position(QWindow* window) {
    xcb_connection_t* connection = X11Connection();
    const std::optional<QPoint> real = X11ScreenPosition(window);
    if (connection == nullptr || !real || PositionRecordIsRight(window, *real)) {
        return false;
    }
    // ICCCM 4.1.5: a window manager answers a configure request that does not resize
    // with a synthetic ConfigureNotify in root coordinates, which Qt takes as true.
    const std::uint32_t position[] = {static_cast<std::uint32_t>(real->x()),
                                      static_cast<std::uint32_t>(real->y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    xcb_flush(connection);
    return true;
}

namespace {

std::vector<xcb_atom_t> NetWmState(xcb_connection_t* connection, QWindow* window) {
    static const xcb_atom_t netWmState = Atom(connection, "_NET_WM_STATE");
    return Property32(connection, static_cast<xcb_window_t>(window->winId()), netWmState,
                      XCB_ATOM_ATOM);
}

bool Holds(const std::vector<xcb_atom_t>& state, xcb_atom_t atom) {
    return std::find(state.begin(), state.end(), atom) != state.end();
}

// Whether the window manager lists `atom` among what it supports (_NET_SUPPORTED).
bool WindowManagerOffers(xcb_connection_t* connection, xcb_atom_t atom) {
    static const xcb_atom_t netSupported = Atom(connection, "_NET_SUPPORTED");
    return Holds(Property32(connection, RootOf(connection), netSupported, XCB_ATOM_ATOM), atom);
}

// A window of fixed size is never fullscreen or maximised, whatever a window manager's
// menu offers: such a state is taken back.
void TakeBackFullScreen(xcb_connection_t* connection, QWindow* window,
                        const std::vector<xcb_atom_t>& state) {
    for (const char* name : {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                             "_NET_WM_STATE_MAXIMIZED_HORZ"}) {
        const xcb_atom_t atom = Atom(connection, name);
        if (Holds(state, atom)) {
            SendNetWmState(connection, window, false, atom);
        }
    }
}

}  // namespace

TX11StateWatch::TX11StateWatch(QWindow* window, QObject* parent)
    : QObject(parent), FWindow(window) {
    if (X11Connection() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

TX11StateWatch::~TX11StateWatch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool TX11StateWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto window = static_cast<xcb_window_t>(FWindow->winId());
    switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            break;
        case XCB_REPARENT_NOTIFY:
            if (reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == window) {
                Q_EMIT Placed();
            }
            return false;
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == window) {
                Q_EMIT Placed();
            }
            return false;
        default:
            return false;
    }
    static const xcb_atom_t netWmState = Atom(X11Connection(), "_NET_WM_STATE");
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->atom == netWmState && property->window == window) {
        xcb_connection_t* connection = X11Connection();
        static const xcb_atom_t netWmStateAbove = Atom(connection, "_NET_WM_STATE_ABOVE");
        const std::vector<xcb_atom_t> state = NetWmState(connection, FWindow);
        TakeBackFullScreen(connection, FWindow, state);
        // A window manager that has no layer above (Weston's) leaves the state out
        // without anyone choosing so: the user's choice stands.
        if (WindowManagerOffers(connection, netWmStateAbove)) {
            Q_EMIT AboveChanged(Holds(state, netWmStateAbove));
        }
    }
    return false;
}

}  // namespace vt
