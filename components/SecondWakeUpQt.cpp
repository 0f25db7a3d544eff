// Where there is no timerfd: a precise QTimer, late by what the system's wait allows.
#include <QtCore/QTimer>

#include "components/SecondWakeUp.h"

namespace vt {

struct TSecondWakeUp::Parts {
    QTimer* timer = nullptr;
};

TSecondWakeUp::TSecondWakeUp(QObject* parent, std::function<void()> woken)
    : QObject(parent), FParts(std::make_unique<Parts>()) {
    FParts->timer = new QTimer(this);
    FParts->timer->setSingleShot(true);
    FParts->timer->setTimerType(Qt::PreciseTimer);
    connect(FParts->timer, &QTimer::timeout, this, std::move(woken));
}

TSecondWakeUp::~TSecondWakeUp() = default;

void TSecondWakeUp::Start(std::chrono::microseconds after) {
    // Whole milliseconds, never short.
    FParts->timer->start(std::chrono::ceil<std::chrono::milliseconds>(
        std::max(after, std::chrono::microseconds(0))));
}

void TSecondWakeUp::Stop() {
    FParts->timer->stop();
}

std::chrono::milliseconds TSecondWakeUp::Remaining() const {
    return std::chrono::milliseconds(FParts->timer->remainingTime());
}

}  // namespace vt
