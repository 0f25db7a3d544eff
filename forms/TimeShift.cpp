/*
 * Puts a source shifted by a bounded number of minutes in place of the clocks' shared time source,
 * and the former one back at zero. MoveBy, End and the idle timer all go through Apply, which
 * swaps sources before it emits Changed.
 */
#include "forms/TimeShift.h"

#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <algorithm>
#include <cstdlib>

#include "components/ClockEnvironment.h"

namespace vt {

TTimeShift::TTimeShift(QObject* parent) : QObject(parent), FIdle(new QTimer(this)) {
    FIdle->setObjectName(QStringLiteral("ShiftIdle"));
    FIdle->setSingleShot(true);
    FIdle->setInterval(kShiftIdle);
    connect(FIdle, &QTimer::timeout, this, &TTimeShift::End);
}

TTimeShift::~TTimeShift() {
    if (Active()) {
        RestoreBase();
    }
}

void TTimeShift::RestoreBase() {
    SetClockTimeSource(FBase == &SystemTimeSource() ? nullptr : FBase);
}

void TTimeShift::MoveBy(std::chrono::minutes by) {
    Apply(std::clamp(FShift + by, -kMostShift, kMostShift));
    // At the limit Apply changes nothing, yet the idle wait starts afresh.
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
    if (!Active()) {
        // Taken only while no shift is on; later the current source is the shifted one, and shifts
        // would pile up.
        FBase = &ClockTimeSource();
    }
    FShift = shift;
    if (Active()) {
        FSource = std::make_unique<TShiftedTimeSource>(*FBase, FShift);
        SetClockTimeSource(FSource.get());
    } else {
        FIdle->stop();
        RestoreBase();
        FSource.reset();
    }
    Q_EMIT Changed(FShift);
}

QString ShiftText(std::chrono::minutes shift) {
    const QLocale locale;
    // -65 gives 65, so 1:05 after the minus; the sign comes from the whole shift, so -0:30 keeps
    // it.
    const long long total = std::llabs(shift.count());
    const QString sign = shift.count() < 0 ? locale.negativeSign() : locale.positiveSign();
    const qlonglong minutes = total % 60;
    const QString pad = minutes < 10 ? locale.zeroDigit() : QString();
    return sign + locale.toString(qlonglong{total / 60}) + QStringLiteral(":") + pad +
           locale.toString(minutes);
}

}  // namespace vt
