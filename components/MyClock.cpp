#include "MyClock.h"

#include <QtGui/QMouseEvent>

namespace vt {

void TMyQorClock::MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    TQorClock::MouseUp(Button, Shift, X, Y);
    if (Button == TMouseButton::mbRight && OnRightClick) {
        OnRightClick(this);
    }
}

void TMyQorClock::mouseReleaseEvent(QMouseEvent* event) {
    TQorClock::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton && PopupMenu != nullptr) {
        // Where the release happened, in screen coordinates as the display reported them.
        PopupMenu->popup(event->globalPosition().toPoint());
    }
}

}  // namespace vt
