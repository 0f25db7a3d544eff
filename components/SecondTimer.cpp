#include "components/SecondTimer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <algorithm>
#include <vector>

#include "components/ClockChanges.h"
#include "components/SecondWakeUp.h"
#include "core/model/CivilTime.h"

namespace vt {

namespace {

constexpr std::chrono::seconds kOneSecond{1};
constexpr std::chrono::microseconds kSpare{100};

// The one wake-up that every running second timer shares: armed while any runs.
class TSecondBoundary : public QObject {
    Q_OBJECT

public:
    TSecondBoundary() : QObject(QCoreApplication::instance()), FWakeUp(this) {
        connect(&FWakeUp, &TSecondWakeUp::Woken, this, &TSecondBoundary::Tick);
        connect(&ClockChanges(), &TClockChanges::Changed, this, [this] {
            if (!FTimers.empty()) {
                Tick();  // the clock moved: every tick now, aligned anew
            }
        });
    }

    void Join(TSecondTimer* timer) {
        FTimers.push_back(timer);
        if (FTimers.size() == 1) {
            Arm();
        }
    }
    void Leave(TSecondTimer* timer) {
        FTimers.erase(std::remove(FTimers.begin(), FTimers.end(), timer), FTimers.end());
        if (FTimers.empty()) {
            FWakeUp.Stop();
        }
    }
    std::chrono::microseconds ArmedSpan() const { return FArmedSpan; }

private:
    std::vector<TSecondTimer*> FTimers;  // in the order they started: they tick in it
    TSecondWakeUp FWakeUp;
    std::chrono::microseconds FArmedSpan{0};

    // The panels' reading is cut to the millisecond, which alone would wake up to a
    // millisecond late; the system clock's reading, taken after it, gives the rest.
    // A little spare keeps the wake-up from landing just before the second. The clocks
    // of one program read sources whose seconds turn together (a preview shifts by whole
    // minutes): the first timer's stands for all.
    void Arm() {
        using namespace std::chrono;
        if (FTimers.empty()) {
            return;
        }
        const SYSTEMTIME now = FTimers.front()->Source().GetSystemTime();
        const auto withinMs =
            duration_cast<microseconds>(system_clock::now().time_since_epoch()) % milliseconds(1);
        FArmedSpan = kOneSecond - milliseconds(now.wMilliseconds) % kOneSecond - withinMs + kSpare;
        FWakeUp.Start(FArmedSpan);
    }

    void Tick() {
        Arm();  // first: the ticks' own work never delays the next second
        // A tick may stop or delete other timers.
        std::vector<QPointer<TSecondTimer>> timers(FTimers.begin(), FTimers.end());
        for (const QPointer<TSecondTimer>& timer : timers) {
            if (timer && timer->Running()) {
                Q_EMIT timer->Ticked();
            }
        }
    }
};

TSecondBoundary* Boundary() {
    static QPointer<TSecondBoundary> boundary;
    if (!boundary && QCoreApplication::instance()) {
        boundary = new TSecondBoundary();
    }
    return boundary;
}

}  // namespace

TSecondTimer::TSecondTimer(QObject* parent, TTimeSource& source)
    : QObject(parent), FSource(&source) {}

TSecondTimer::~TSecondTimer() {
    Stop();
}

void TSecondTimer::Align() {
    if (!FRunning) {
        if (TSecondBoundary* boundary = Boundary()) {
            boundary->Join(this);
            FRunning = true;
        }
    }
}

void TSecondTimer::Stop() {
    if (FRunning) {
        FRunning = false;
        if (TSecondBoundary* boundary = Boundary()) {
            boundary->Leave(this);
        }
    }
}

std::chrono::microseconds TSecondTimer::ArmedSpan() {
    const TSecondBoundary* boundary = Boundary();
    return boundary ? boundary->ArmedSpan() : std::chrono::microseconds(0);
}

std::chrono::milliseconds TSecondTimer::Remaining() const {
    if (!FRunning) {
        return std::chrono::milliseconds(-1);
    }
    const sys_milliseconds now = SystemTimeToUnixMs(FSource->GetSystemTime());
    return std::chrono::floor<std::chrono::seconds>(now) + kOneSecond - now;
}

}  // namespace vt

#include "SecondTimer.moc"
