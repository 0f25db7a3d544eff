/*
 * Converts a rectangle on the screen whose device-pixel area holds its center; one centered on no
 * screen comes back unscaled.
 */
#include "components/OtherWindows.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <cmath>

namespace vt {

QRect FromDevicePixels(const QRect& rect) {
    for (QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        const QPoint origin = screen->geometry().topLeft();
        const QRect device(origin, screen->geometry().size() * ratio);
        if (!device.contains(rect.center())) {
            continue;
        }
        // With the screen's origin at x 1920 and ratio 2, device x 2120 becomes 1920 + 200 / 2 =
        // 2020. The far corner is scaled as an exclusive edge, then reduced by one because QRect's
        // corners are inclusive.
        const auto scaled = [&](QPoint point) {
            const QPointF from = QPointF(point - origin) / ratio;
            return origin + QPoint(static_cast<int>(std::lround(from.x())),
                                   static_cast<int>(std::lround(from.y())));
        };
        // Both corners scaled, so that edges shared in device pixels stay shared.
        return QRect(scaled(rect.topLeft()),
                     scaled(rect.topLeft() + QPoint(rect.width(), rect.height())) - QPoint(1, 1));
    }
    return rect;
}

}  // namespace vt
