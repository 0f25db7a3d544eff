/*
 * Moves and the idle timeout both end in Apply, which swaps the shifted source and then signals; a
 * reference from Source() dies with the swap, so receivers take it anew on Changed.
 */
#include "services/TimeShift.h"

#include <QtCore/QTimer>
#include <algorithm>

namespace vt {

TTimeShift::TTimeShift(QObject* parent, TTimeSource& base)
    : QObject(parent), FBase(base), FIdle(new QTimer(this)) {
    FIdle->setObjectName(QStringLiteral("ShiftIdle"));
    FIdle->setSingleShot(true);
    FIdle->setInterval(kShiftIdle);
    connect(FIdle, &QTimer::timeout, this, &TTimeShift::End);
}

TTimeShift::~TTimeShift() = default;

TTimeSource& TTimeShift::Source() const {
    return FSource ? *FSource : FBase;
}

void TTimeShift::MoveBy(std::chrono::minutes by) {
    // From 47 h 45 min, a step of 60 min stops at 48 h; another leaves the shift equal, so Apply
    // emits nothing.
    Apply(std::clamp(FShift + by, -kMostShift, kMostShift));
    if (Active()) {
        FIdle->start();
    }
}

void TTimeShift::End() {
    Apply(std::chrono::minutes(0));
}

void TTimeShift::Apply(std::chrono::minutes shift) {
    if (shift == FShift) {
        return;
    }
    // Set before Active() is asked below, which reads it.
    FShift = shift;
    // The old source is read until the receivers have taken the new one.
    std::unique_ptr<TShiftedTimeSource> old = std::move(FSource);
    if (Active()) {
        FSource = std::make_unique<TShiftedTimeSource>(FBase, FShift);
    } else {
        FIdle->stop();
    }
    Q_EMIT Changed(FShift);
}

}  // namespace vt
