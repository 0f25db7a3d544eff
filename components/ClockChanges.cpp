#include "components/ClockChanges.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <limits>

namespace vt {

namespace {

// The computer's zone, which local time follows: a time zone set anew replaces this
// link (or file) by a rename in /etc, which the folder's watch tells.
const QString kLocalZone = QStringLiteral("/etc/localtime");

QString LocalZoneIdentity() {
    const QFileInfo zone(kLocalZone);
    return zone.symLinkTarget() + u'\n' + QString::number(zone.size()) + u'\n' +
           QString::number(zone.lastModified().toMSecsSinceEpoch());
}

}  // namespace

TClockChanges::TClockChanges(QObject* parent) : QObject(parent) {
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
