#include "components/SecondWakeUp.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QtCore/QSocketNotifier>
#include <cstdint>

namespace vt {

struct TSecondWakeUp::Parts {
    int descriptor = -1;
    bool armed = false;
};

TSecondWakeUp::TSecondWakeUp(QObject* parent, std::function<void()> woken)
    : QObject(parent), FParts(std::make_unique<Parts>()) {
    FParts->descriptor = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (FParts->descriptor < 0) {
        qFatal("vtclock: no timer descriptor");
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
    ::close(FParts->descriptor);
}

void TSecondWakeUp::Start(std::chrono::microseconds after) {
    itimerspec due{};
    const auto span = std::max(after, std::chrono::microseconds(0));
    due.it_value.tv_sec = static_cast<time_t>(span.count() / 1'000'000);
    due.it_value.tv_nsec = static_cast<long>(span.count() % 1'000'000) * 1000;
    if (span.count() == 0) {
        due.it_value.tv_nsec = 1;  // a zero value would disarm it
    }
    ::timerfd_settime(FParts->descriptor, 0, &due, nullptr);
    FParts->armed = true;
}

void TSecondWakeUp::Stop() {
    const itimerspec never{};
    ::timerfd_settime(FParts->descriptor, 0, &never, nullptr);
    FParts->armed = false;
}

std::chrono::milliseconds TSecondWakeUp::Remaining() const {
    if (!FParts->armed) {
        return std::chrono::milliseconds(-1);
    }
    itimerspec left{};
    ::timerfd_gettime(FParts->descriptor, &left);
    return std::chrono::milliseconds(left.it_value.tv_sec * 1000 +
                                     left.it_value.tv_nsec / 1'000'000);
}

}  // namespace vt
