#include "components/ClockChanges.h"

#include <signal.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <limits>

namespace vt {

namespace {

// The computer's zone, which local time follows: a time zone set anew replaces this
// link (or file) by a rename in /etc, which the folder's watch tells.
const QString kLocalZone = QStringLiteral("/etc/localtime");

// A stopped process (SIGSTOP, a debugger, a frozen session) sleeps on after SIGCONT for
// what was left of its timeout when it stopped, so the handler wakes the event loop.
int continuedEvent = -1;

void OnContinued(int) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(continuedEvent, &one, sizeof one);
}

void WatchForContinue(QObject* owner, const std::function<void()>& told) {
    continuedEvent = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (continuedEvent < 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(continuedEvent, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [told] {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(continuedEvent, &count, sizeof count);
        told();
    });
    struct sigaction action {};
    action.sa_handler = OnContinued;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGCONT, &action, nullptr);
}

QString LocalZoneIdentity() {
    const QFileInfo zone(kLocalZone);
    return zone.symLinkTarget() + u'\n' + QString::number(zone.size()) + u'\n' +
           QString::number(zone.lastModified().toMSecsSinceEpoch());
}

}  // namespace

TClockChanges::TClockChanges(QObject* parent) : QObject(parent) {
    WatchForContinue(this, [this] { Q_EMIT Changed(); });

    FLocalZone = LocalZoneIdentity();
    auto* folder = new QFileSystemWatcher({QFileInfo(kLocalZone).path()}, this);
    connect(folder, &QFileSystemWatcher::directoryChanged, this, [this] {
        QString now = LocalZoneIdentity();
        if (now != FLocalZone) {
            FLocalZone = std::move(now);
            Q_EMIT Changed();
        }
    });

    FDescriptor = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (FDescriptor < 0) {
        return;
    }
    Arm();
    auto* notifier = new QSocketNotifier(FDescriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        const bool cancelled =
            ::read(FDescriptor, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
        Arm();
        if (cancelled) {
            Q_EMIT Changed();
        }
    });
}

TClockChanges::~TClockChanges() {
    if (FDescriptor >= 0) {
        ::close(FDescriptor);
    }
}

void TClockChanges::Arm() {
    // A timer that never expires: the kernel cancels it, and wakes the reader, whenever
    // the real-time clock jumps against the monotonic one.
    itimerspec never{};
    never.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
    ::timerfd_settime(FDescriptor, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr);
}

TClockChanges& ClockChanges() {
    static TClockChanges* watch = new TClockChanges(QCoreApplication::instance());
    return *watch;
}

}  // namespace vt
