/*
 * Start records where in the frame the pointer took hold and reads the edges to snap to; Follow
 * works out each position from that grip until End drops it. The grip alone marks a drag as on, so
 * Follow answers false for a move handed to the window manager.
 */
#include "components/WindowDrag.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <utility>

#include "components/EdgeSnap.h"
#include "components/OtherWindows.h"

namespace vt {

bool InWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == "wayland";
}

TWindowDrag::TWindowDrag(QWidget& window, TOtherWindows otherWindows, bool compositorPlaces)
    : FWindow(window),
      FOtherWindows(otherWindows ? std::move(otherWindows) : TOtherWindows(OtherWindowFrames)),
      FCompositorPlaces(compositorPlaces) {}

void TWindowDrag::Start(QPoint pointer) {
    // Must come before the hand-over below: a grip left from an earlier drag would let Follow move
    // the window as well.
    End();
    if ((FCompositorPlaces || !FSnapping) && FWindow.windowHandle() != nullptr &&
        FWindow.windowHandle()->startSystemMove()) {
        return;
    }
    FGrip = pointer - FWindow.frameGeometry().topLeft();
    FAreas.clear();
    if (!FSnapping) {
        return;  // the window goes where the pointer takes it: no edges to read
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        FAreas.push_back(screen->availableGeometry());
    }
    FOthers = FOtherWindows(FWindow.windowHandle());
}

bool TWindowDrag::Follow(QPoint pointer) {
    if (!FGrip) {
        return false;
    }
    // Frame at 100,200 pressed at 110,205 gives grip 10,5; pointer at 150,225 then wants 140,220,
    // wherever snapping last put the window.
    const QRect wanted(pointer - *FGrip, FWindow.frameGeometry().size());
    const QPoint snapped = FSnapping ? SnapToEdges(wanted, FAreas, FOthers) : wanted.topLeft();
    if (snapped != FWindow.frameGeometry().topLeft()) {
        FWindow.move(snapped);
    }
    return true;
}

void TWindowDrag::End() {
    FGrip.reset();
    FOthers.clear();
}

}  // namespace vt
