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
    // Ctrl+Left or Ctrl+Right: the user would move the clock one place that way along
    // the row (-1 left, +1 right, as the screen shows it).
    void MoveAsked(int toward);

protected:
    void MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The Menu key and Shift+F10 open the menu at the clock, as a right click does;
    // Ctrl+Left and Ctrl+Right ask to move it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RightClick();
};

}  // namespace vt
