/*
 * Emits Woken once for each Start that runs out before a Stop or another Start. The constructor
 * picks a timerfd watched by a socket notifier, or else a QTimer, and the other methods follow
 * that choice by testing whether the QTimer exists.
 */
#include "components/SecondWakeUp.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace vt {

// A timerfd where there is one and a descriptor is left, else a precise QTimer.
struct TSecondWakeUp::Parts {
    int descriptor = -1;
    // Used by the timerfd path alone; the QTimer keeps its own state.
    bool armed = false;
    QTimer* timer = nullptr;
};

TSecondWakeUp::TSecondWakeUp(QObject* parent) : QObject(parent), FParts(std::make_unique<Parts>()) {
#ifdef __linux__
    FParts->descriptor = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (FParts->descriptor >= 0) {
        auto* notifier = new QSocketNotifier(FParts->descriptor, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            // Reading resets the expiry count; left unread, the descriptor stays readable and the
            // notifier keeps firing. Being non-blocking, the read fails at once when a Start or
            // Stop has already cleared the expiry.
            if (::read(FParts->descriptor, &expirations, sizeof expirations) > 0 && FParts->armed) {
                // Cleared before the signal, since a slot may call Start again from within it and
                // its new armed state must survive.
                FParts->armed = false;
                Q_EMIT Woken();
            }
        });
        return;
    }
#endif
    FParts->timer = new QTimer(this);
    FParts->timer->setSingleShot(true);
    FParts->timer->setTimerType(Qt::PreciseTimer);
    connect(FParts->timer, &QTimer::timeout, this, &TSecondWakeUp::Woken);
}

TSecondWakeUp::~TSecondWakeUp() {
#ifdef __linux__
    if (FParts->descriptor >= 0) {
        ::close(FParts->descriptor);
    }
#endif
}

void TSecondWakeUp::Start(std::chrono::microseconds after) {
    const auto span = std::max(after, std::chrono::microseconds(0));
    if (FParts->timer) {
        // Rounds up, so 1500 µs waits 2 ms.
        FParts->timer->start(std::chrono::ceil<std::chrono::milliseconds>(span));  // never short
        return;
    }
#ifdef __linux__
    // The kernel takes nanoseconds only below one second: 1,000,100 µs becomes 1 s and 100,000 ns.
    const auto whole = std::chrono::floor<std::chrono::seconds>(span);
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(whole.count());
    due.it_value.tv_nsec = static_cast<long>(std::chrono::nanoseconds(span - whole).count());
    if (span.count() == 0) {
        due.it_value.tv_nsec = 1;  // a zero value would disarm it
    }
    ::timerfd_settime(FParts->descriptor, 0, &due, nullptr);
    FParts->armed = true;
#endif
}

void TSecondWakeUp::Stop() {
    if (FParts->timer) {
        FParts->timer->stop();
        return;
    }
#ifdef __linux__
    // An all-zero value disarms the timerfd.
    const itimerspec never{};
    ::timerfd_settime(FParts->descriptor, 0, &never, nullptr);
    FParts->armed = false;
#endif
}

std::chrono::milliseconds TSecondWakeUp::Remaining() const {
    if (FParts->timer) {
        return std::chrono::milliseconds(FParts->timer->remainingTime());
    }
    if (!FParts->armed) {
        return std::chrono::milliseconds(-1);
    }
#ifdef __linux__
    itimerspec left{};
    ::timerfd_gettime(FParts->descriptor, &left);
    // Cut to whole milliseconds, so 999.9 ms left reads as 999.
    return std::chrono::seconds(left.it_value.tv_sec) +
           std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::nanoseconds(left.it_value.tv_nsec));
#else
    return std::chrono::milliseconds(-1);
#endif
}

}  // namespace vt
