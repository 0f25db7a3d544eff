// Windows tells every top-level window that the system time was set (WM_TIMECHANGE) and
// that the computer resumed (WM_POWERBROADCAST); both reach the application's native
// event filter, so nothing polls.
#include <windows.h>

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QCoreApplication>

#include "components/ClockChanges.h"

namespace vt {

namespace {

class TTimeMessages : public QAbstractNativeEventFilter {
public:
    explicit TTimeMessages(TClockChanges* owner) : FOwner(owner) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_generic_MSG") {
            return false;
        }
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_TIMECHANGE ||
            (msg->message == WM_POWERBROADCAST && msg->wParam == PBT_APMRESUMEAUTOMATIC)) {
            Q_EMIT FOwner->Changed();
        }
        return false;
    }

private:
    TClockChanges* FOwner;
};

}  // namespace

TClockChanges::TClockChanges(QObject* parent) : QObject(parent) {
    Arm();
}

TClockChanges::~TClockChanges() = default;

void TClockChanges::Arm() {
    static TTimeMessages* filter = nullptr;
    if (filter == nullptr) {
        filter = new TTimeMessages(this);
        QCoreApplication::instance()->installNativeEventFilter(filter);
    }
}

TClockChanges& ClockChanges() {
    static TClockChanges* watch = new TClockChanges(QCoreApplication::instance());
    return *watch;
}

}  // namespace vt
