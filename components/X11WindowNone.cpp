// Where the clock is built without X11 (Windows, macOS): every call reports that the
// application does not run on X11, and Qt's own handling stands.
#include "components/X11Window.h"

namespace vt {

bool RequestNetWmAbove(QWindow*, bool) {
    return false;
}

bool RequestNetActiveWindow(QWindow*) {
    return false;
}

bool RequestAllWorkspaces(QWindow*, bool) {
    return false;
}

std::optional<QPoint> X11ScreenPosition(QWindow*) {
    return std::nullopt;
}

bool SyncX11Position(QWindow*) {
    return false;
}

TX11StateWatch::TX11StateWatch(QWindow* window, QObject* parent)
    : QObject(parent), FWindow(window) {}

TX11StateWatch::~TX11StateWatch() = default;

bool TX11StateWatch::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

}  // namespace vt
