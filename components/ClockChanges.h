// Tells when the time shown may have moved other than by running: the system clock set
// by hand or by an NTP step, the computer resumed from suspend, the computer's zone set
// anew, or the program continued after being stopped. The kernel says so (on Linux a
// real-time timerfd with TFD_TIMER_CANCEL_ON_SET, inotify on /etc, and SIGCONT); nothing
// polls, so an idle program is not woken. Elsewhere nothing is told, and clocks are
// right again at their next tick.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace vt {

class TClockChanges : public QObject {
    Q_OBJECT

public:
    explicit TClockChanges(QObject* parent);
    ~TClockChanges() override;

Q_SIGNALS:
    void Changed();

private:
    int FDescriptor = -1;
    QString FLocalZone;  // what /etc/localtime was when last looked at
    void Arm();
};

// The application's one watch, made on first use.
TClockChanges& ClockChanges();

}  // namespace vt
