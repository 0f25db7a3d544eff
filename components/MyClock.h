// The clock panel that tells its owner of a right click before its menu opens.
#pragma once

#include "components/QorClock.h"

namespace vt {

class TMyQorClock : public TQorClock {
    Q_OBJECT

public:
    using TQorClock::TQorClock;

    // Raised on the release of the right button, after OnMouseUp; the clock's popup
    // menu opens only once this has returned, so the handler decides the menu's state.
    TNotifyEvent OnRightClick;

Q_SIGNALS:
    void RightClicked();  // beside OnRightClick, after it

protected:
    void MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The Menu key and Shift+F10 open the menu at the clock, as a right click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RightClick();
};

}  // namespace vt
