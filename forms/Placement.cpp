#include "forms/Placement.h"

#include <QtGui/QScreen>
#include <algorithm>
#include <cmath>

namespace vt {

void CentreOnScreen(QWidget& window) {
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + std::max(0, (screen.width() - window.width()) / 2),
                screen.y() + std::max(0, (screen.height() - window.height()) / 2));
}

int StartWithin(int start, int size, int areaStart, int areaSize, int origin, qreal ratio) {
    start = std::min(std::max(start, areaStart), areaStart + areaSize - size);
    // Qt rounds a position and a size to device pixels each; the area's end in device
    // pixels is taken low, as its own size was rounded too.
    const auto devicePixels = [&](qreal length) { return std::lround(length * ratio); };
    const long areaEnd = std::lround(std::floor((areaStart + areaSize - origin) * ratio));
    while (devicePixels(start - origin) + devicePixels(size) > areaEnd &&
           areaStart + areaSize - start < size + 4) {
        --start;
    }
    return start;
}

}  // namespace vt
