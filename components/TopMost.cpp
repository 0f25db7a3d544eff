#include "components/TopMost.h"

#include <QtCore/QMetaObject>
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
    // X11ScreenPosition); a later resize would move the window there. The record is
    // checked when the window is first shown and at each reparenting or configuring by
    // the window manager, until it is found right once the window shows; from then on
    // the window manager's moves are left alone (a correction during a drag would fight
    // the drag).
    FWnd->installEventFilter(this);
    FStateWatch = std::make_unique<TX11StateWatch>(FWnd, nullptr);
    connect(FStateWatch.get(), &TX11StateWatch::AboveChanged, this, [this](bool above) {
        if (above != FTopMost && !DesignMode) {
            FTopMost = above;
            Q_EMIT TopMostChanged(above);
        }
    });
    connect(FStateWatch.get(), &TX11StateWatch::Placed, this, &TTopMost::CheckPositionRecord);
}

bool TTopMost::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Expose && FWnd->isExposed()) {
        FWnd->removeEventFilter(this);
        CheckPositionRecord();
    }
    return false;
}

void TTopMost::CheckPositionRecord() {
    if (FPositionSettled) {
        return;
    }
    // Queued: the window manager's event reaches Qt after this component hears of it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (FPositionSettled || !FWnd->isExposed()) {
                return;
            }
            // A window manager that never answers as asked gets a few requests, not one
            // for every configure it sends.
            if (!SyncX11Position(FWnd) || ++FPositionSyncs >= kMostPositionSyncs) {
                FPositionSettled = true;
            }
        },
        Qt::QueuedConnection);
}

TTopMost::~TTopMost() = default;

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
