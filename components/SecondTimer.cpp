#include "components/SecondTimer.h"

#include "components/ClockChanges.h"
#include "components/ClockEnvironment.h"

namespace vt {

TSecondTimer::TSecondTimer(QObject* parent) : QTimer(parent) {
    setSingleShot(true);
    // A coarse timer may be off by 5 %: seconds would be skipped.
    setTimerType(Qt::PreciseTimer);
    // Connected first: re-armed before the tick's own work, so that work never delays
    // the next second.
    connect(this, &QTimer::timeout, this, &TSecondTimer::Align);
    connect(&ClockChanges(), &TClockChanges::Changed, this, [this] {
        if (isActive()) {
            start(0);  // the clock moved: the tick now, aligned anew after it
        }
    });
}

void TSecondTimer::Align() {
    const SYSTEMTIME now = ClockTimeSource().GetSystemTime();
    const auto intoSecond = std::chrono::milliseconds(now.wMilliseconds % 1000);
    start(kOneSecond - intoSecond + kTickMargin);
}

}  // namespace vt
