// The timer that ticks clocks' seconds: it fires just after each whole second of the
// time source the panels read, so that the shown second turns when the true
// second does, whenever the program started. All running timers share one wake-up, so
// the program wakes once a second however many clocks it shows; a change of the system
// clock, a resume from suspend or a continued process makes them fire at once.
#pragma once

#include <QtCore/QObject>
#include <chrono>

#include "core/model/SystemClock.h"

namespace vt {

class TSecondTimer : public QObject {
    Q_OBJECT

public:
    // `source`: the time the ticks follow, that of the clocks it ticks.
    explicit TSecondTimer(QObject* parent, TTimeSource& source = SystemTimeSource());
    ~TSecondTimer() override;

    // Runs: ticks just after every whole second from now on.
    void Align();
    void Stop();
    bool Running() const { return FRunning; }
    // Time to the next whole second as the clocks read it, which the next tick follows
    // by a fraction of a millisecond; -1 ms while stopped.
    std::chrono::milliseconds Remaining() const;
    // The span the shared wake-up was last armed with.
    static std::chrono::microseconds ArmedSpan();
    TTimeSource& Source() const { return *FSource; }
    // Takes effect from the next tick.
    void SetSource(TTimeSource& source) { FSource = &source; }

Q_SIGNALS:
    void Ticked();

private:
    bool FRunning = false;
    TTimeSource* FSource;
};

}  // namespace vt
