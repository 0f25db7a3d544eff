#include "forms/Placement.h"

#include <QtGui/QScreen>
#include <algorithm>

namespace vt {

void CentreOnScreen(QWidget& window) {
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + std::max(0, (screen.width() - window.width()) / 2),
                screen.y() + std::max(0, (screen.height() - window.height()) / 2));
}

}  // namespace vt
