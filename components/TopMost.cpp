#include "components/TopMost.h"

#include <QtCore/QTimer>
#include <stdexcept>

#include "components/X11Window.h"

namespace vt {

namespace {
QWidget* RequireWindow(QWidget* owner) {
    if (owner == nullptr || !owner->isWindow()) {
        throw std::invalid_argument("TTopMost needs a window as its owner");
    }
    return owner;
}
}  // namespace

TTopMost::TTopMost(QWidget* owner) : QObject(RequireWindow(owner)) {
    owner->winId();  // makes the native window now, as asking for a handle does
    FWnd = owner->windowHandle();
    // A native window made before the window is placed can leave Qt's record of its
    // position stale on X11 once the window manager takes it in (see
    // X11ScreenPosition); a later resize would move the window there. When the window
    // first shows, and the window manager is done with it, the record is put right.
    FWnd->installEventFilter(this);
    FStateWatch = std::make_unique<TX11StateWatch>(FWnd, [this](bool above) {
        if (above != FTopMost && !DesignMode) {
            FTopMost = above;
            if (OnTopMostChanged) {
                OnTopMostChanged(above);
            }
            Q_EMIT TopMostChanged(above);
        }
    });
}

TTopMost::~TTopMost() = default;

bool TTopMost::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Expose && FWnd->isExposed()) {
        FWnd->removeEventFilter(this);
        for (const int ms : {300, 1500}) {
            QTimer::singleShot(ms, this, [this] { SyncX11Position(FWnd); });
        }
    }
    return false;
}

void TTopMost::SetTopMost(bool value) {
    if (value == FTopMost) {
        return;
    }
    FTopMost = value;
    ApplyTopMost();
}

void TTopMost::ApplyTopMost() {
    const HWND insertAfter = DesignMode || !FTopMost ? HWND_NOTOPMOST : HWND_TOPMOST;
    SetWindowPos(FWnd, insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace vt
