// The timer that ticks clocks' seconds: it fires just after each whole second of the
// clock the panels read (ClockTimeSource), so that the shown second turns when the true
// second does, whenever the program started. All running timers share one wake-up, so
// the program wakes once a second however many clocks it shows; a change of the system
// clock, a resume from suspend or a continued process makes them fire at once.
#pragma once

#include <QtCore/QObject>
#include <chrono>

namespace vt {

class TSecondTimer : public QObject {
    Q_OBJECT

public:
    explicit TSecondTimer(QObject* parent);
    ~TSecondTimer() override;

    // Runs: fires just after every whole second from now on.
    void Align();
    void stop();
    bool isActive() const { return FActive; }
    // Time to the next tick, or -1 ms while stopped.
    std::chrono::milliseconds remainingTime() const;

Q_SIGNALS:
    void timeout();

private:
    bool FActive = false;
};

}  // namespace vt
