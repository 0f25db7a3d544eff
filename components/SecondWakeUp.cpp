#include "components/SecondWakeUp.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <algorithm>
#include <cstdint>

namespace vt {

struct TSecondWakeUp::Parts {
    int descriptor = -1;
    bool armed = false;
    QTimer* fallback = nullptr;  // when no descriptor could be had (none left)
};

TSecondWakeUp::TSecondWakeUp(QObject* parent, std::function<void()> woken)
    : QObject(parent), FParts(std::make_unique<Parts>()) {
    FParts->descriptor = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (FParts->descriptor < 0) {
        FParts->fallback = new QTimer(this);
        FParts->fallback->setSingleShot(true);
        FParts->fallback->setTimerType(Qt::PreciseTimer);
        connect(FParts->fallback, &QTimer::timeout, this, std::move(woken));
        return;
    }
    auto* notifier = new QSocketNotifier(FParts->descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, woken = std::move(woken)] {
        std::uint64_t expirations = 0;
        if (::read(FParts->descriptor, &expirations, sizeof expirations) > 0 && FParts->armed) {
            FParts->armed = false;
            woken();
        }
    });
}

TSecondWakeUp::~TSecondWakeUp() {
    if (FParts->descriptor >= 0) {
        ::close(FParts->descriptor);
    }
}

void TSecondWakeUp::Start(std::chrono::microseconds after) {
    const auto span = std::max(after, std::chrono::microseconds(0));
    if (FParts->fallback) {
        FParts->fallback->start(std::chrono::ceil<std::chrono::milliseconds>(span));
        return;
    }
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(span.count() / 1'000'000);
    due.it_value.tv_nsec = static_cast<long>(span.count() % 1'000'000) * 1000;
    if (span.count() == 0) {
        due.it_value.tv_nsec = 1;  // a zero value would disarm it
    }
    ::timerfd_settime(FParts->descriptor, 0, &due, nullptr);
    FParts->armed = true;
}

void TSecondWakeUp::Stop() {
    if (FParts->fallback) {
        FParts->fallback->stop();
        return;
    }
    const itimerspec never{};
    ::timerfd_settime(FParts->descriptor, 0, &never, nullptr);
    FParts->armed = false;
}

std::chrono::milliseconds TSecondWakeUp::Remaining() const {
    if (FParts->fallback) {
        return std::chrono::milliseconds(FParts->fallback->remainingTime());
    }
    if (!FParts->armed) {
        return std::chrono::milliseconds(-1);
    }
    itimerspec left{};
    ::timerfd_gettime(FParts->descriptor, &left);
    return std::chrono::milliseconds(left.it_value.tv_sec * 1000 +
                                     left.it_value.tv_nsec / 1'000'000);
}

}  // namespace vt
