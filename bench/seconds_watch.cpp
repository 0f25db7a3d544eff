// Runs a local clock with seconds for a while and checks that its text moves on by
// exactly one second at every tick: no second skipped, none shown twice.
//   build/bench/seconds_watch [SECONDS]     (default 600)
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "components/MyClock.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;

    vt::TMyQorClock clock(nullptr);
    clock.LocalTime = true;
    clock.ShowSeconds = true;
    int ticks = 0, skipped = 0, repeated = 0;
    QTime previous;
    // The millisecond within its second at which each tick lands: the spread shows how
    // far ticks wander; a clock skips or repeats only if they cross a second boundary.
    int earliestMs = 1000, latestMs = -1;
    // Connected after the clock's own handler, so it sees the text of each tick.
    QObject::connect(clock.Timer(), &vt::TSecondTimer::Ticked, [&] {
        const QTime shown = QTime::fromString(clock.Caption(), QStringLiteral("HH:mm:ss"));
        const int phaseMs = QTime::currentTime().msec();
        earliestMs = std::min(earliestMs, phaseMs);
        latestMs = std::max(latestMs, phaseMs);
        if (previous.isValid()) {
            const int step = previous.secsTo(shown);
            skipped += step > 1;
            repeated += step == 0;
        }
        previous = shown;
        if (++ticks == seconds) {
            QApplication::quit();
        }
    });
    QApplication::exec();
    std::printf("ticks %d, skipped %d, repeated %d, ticks landed %d..%d ms into their second\n",
                ticks, skipped, repeated, earliestMs, latestMs);
    return skipped + repeated == 0 ? 0 : 1;
}
