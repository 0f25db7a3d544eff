#include "forms/ClockRow.h"

#include <algorithm>

namespace vt {

void SetClockLook(TQorClock& clock, bool preview) {
    const QColor clBlue(0, 0, 255);
    const QColor clYellow(255, 255, 0);
    const QColor clGray(128, 128, 128);
    const QColor clWhite(255, 255, 255);
    clock.SetColor(preview ? clGray : clBlue);
    clock.SetFontColor(preview ? clWhite : clYellow);
    QFont font = clock.font();
    font.setBold(true);
    clock.setFont(font);
}

std::vector<TQorClock*> AlignOrder(const QWidget& host, const QWidget* aligning) {
    std::vector<TQorClock*> row;
    for (QObject* child : host.children()) {
        auto* clock = qobject_cast<TQorClock*>(child);
        if (clock != nullptr && clock->Align() == TAlign::alLeft) {
            row.push_back(clock);
        }
    }
    std::stable_sort(row.begin(), row.end(), [aligning](TQorClock* a, TQorClock* b) {
        if (a == aligning || b == aligning) {
            return a == aligning && b != aligning;
        }
        return a->x() < b->x();
    });
    return row;
}

void PlaceSideBySide(const std::vector<TQorClock*>& row, int bottom) {
    int left = 0;
    for (TQorClock* clock : row) {
        clock->setGeometry(left, kTitleHeight, clock->width(), bottom - kTitleHeight);
        left += clock->width();
    }
}

}  // namespace vt
