// Where the kernel does not tell of clock changes: nothing is told, and every clock is
// right again at its next tick.
#include "components/ClockChanges.h"

#include <QtCore/QCoreApplication>

namespace vt {

TClockChanges::TClockChanges(QObject* parent) : QObject(parent) {}

TClockChanges::~TClockChanges() = default;

void TClockChanges::Arm() {}

TClockChanges& ClockChanges() {
    static TClockChanges* watch = new TClockChanges(QCoreApplication::instance());
    return *watch;
}

}  // namespace vt
