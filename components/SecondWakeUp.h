// A one-shot wake-up after a span, precise to the kernel's timer slack (~50 µs). Qt's
// own timers sleep in poll(), which the kernel lets run late by 0.1 % of the wait: a
// millisecond for a second, a millisecond late for every second shown. Linux arms a
// timerfd instead (a precise QTimer if no descriptor is left); elsewhere it is a precise
// QTimer.
#pragma once

#include <QtCore/QObject>
#include <chrono>
#include <memory>

namespace vt {

class TSecondWakeUp : public QObject {
    Q_OBJECT

public:
    explicit TSecondWakeUp(QObject* parent);
    ~TSecondWakeUp() override;

    void Start(std::chrono::microseconds after);
    void Stop();
    // Time left, or -1 ms while stopped.
    std::chrono::milliseconds Remaining() const;

Q_SIGNALS:
    // The span has passed.
    void Woken();

private:
    struct Parts;
    std::unique_ptr<Parts> FParts;
};

}  // namespace vt
