// The clock panel that tells its owner of a right click before its menu opens.
#pragma once

#include "components/QorClock.h"

namespace vt {

class TMyQorClock : public TQorClock {
    Q_OBJECT

public:
    using TQorClock::TQorClock;

Q_SIGNALS:
    // On the release of the right button, after MouseReleased; the clock's popup menu
    // opens only once the receivers have returned, so they decide the menu's state.
    void RightClicked();

protected:
    void MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The Menu key and Shift+F10 open the menu at the clock, as a right click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RightClick();
};

}  // namespace vt
