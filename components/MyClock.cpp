/*
 * Adds a right-click signal, a popup menu and keyboard moves to the base clock. A right release
 * and the menu keys both go through RightClick before the popup opens.
 */
#include "components/MyClock.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

namespace vt {

void TMyQorClock::MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    TQorClock::MouseUp(Button, Shift, X, Y);
    if (Button == TMouseButton::mbRight) {
        RightClick();
    }
}

void TMyQorClock::mouseReleaseEvent(QMouseEvent* event) {
    TQorClock::mouseReleaseEvent(event);
    // The base handler has already called the virtual MouseUp, which emitted RightClicked, so this
    // must stay after it.
    if (event->button() == Qt::RightButton && PopupMenu != nullptr) {
        // Where the release happened, in screen coordinates as the display reported them.
        PopupMenu->popup(event->globalPosition().toPoint());
    }
}

void TMyQorClock::RightClick() {
    Q_EMIT RightClicked();
}

void TMyQorClock::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    // The modifiers must be Ctrl alone: a plain arrow falls through to the base class, which moves
    // the focus to a neighbouring clock.
    if (arrow && event->modifiers() == Qt::ControlModifier) {
        Q_EMIT MoveAsked(event->key() == Qt::Key_Left ? -1 : +1);
        return;
    }
    if (!menuKey) {
        TQorClock::keyPressEvent(event);
        return;
    }
    RightClick();
    if (PopupMenu != nullptr) {
        // The point just below the clock's bottom left corner, so the menu does not cover it.
        PopupMenu->popup(mapToGlobal(QPoint(0, height())));
    }
}

}  // namespace vt
