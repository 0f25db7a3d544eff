// The timer that ticks a clock's seconds: it fires just after each whole second of the
// clock the panels read (ClockTimeSource), so that the shown second turns when the true
// second does, whenever the program started. Every tick re-arms it for the time left to
// the next second; a change of the system clock, or a resume from suspend, makes it fire
// at once and align anew. All clocks' timers land on the same boundary: the program
// wakes once a second however many clocks it shows.
#pragma once

#include <QtCore/QTimer>
#include <chrono>

namespace vt {

// How long after the boundary a tick is due: Qt arms precise timers in whole
// milliseconds, so one more keeps a tick from landing just before its second.
inline constexpr std::chrono::milliseconds kTickMargin{1};
inline constexpr std::chrono::milliseconds kOneSecond{1000};

class TSecondTimer : public QTimer {
    Q_OBJECT

public:
    explicit TSecondTimer(QObject* parent);

    // Runs, due just after the next whole second.
    void Align();
};

}  // namespace vt
