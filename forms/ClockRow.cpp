#include "forms/ClockRow.h"

#include <algorithm>

namespace vt {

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

void PlaceSideBySide(const std::vector<TQorClock*>& row, int height) {
    int left = 0;
    for (TQorClock* clock : row) {
        clock->setGeometry(left, kTitleHeight, clock->width(), height - kTitleHeight);
        left += clock->width();
    }
}

}  // namespace vt
