// What both halves share (app/posix/, app/windows/): the name, and asking a busy copy
// again until the deadline.
#include "app/SingleInstance.h"

#include <thread>

namespace vt {

namespace {

using Clock = std::chrono::steady_clock;

// How often a busy copy is asked again.
constexpr std::chrono::milliseconds kBusyRetry{25};

}  // namespace

TSingleInstance::TSingleInstance(const QString& settingsPath)
    : TSingleInstance(settingsPath, PrivateFolder()) {}

TSingleInstance::TSingleInstance(const QString& settingsPath, const QString& folder,
                                 QObject* parent)
    : QObject(parent), FName(ServerName(settingsPath, folder)) {}

bool TSingleInstance::RaiseRunningCopy(int answerMs) {
    if (FName.isEmpty()) {
        return false;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(answerMs);
    for (;;) {
        switch (AskToRaise(deadline)) {
            case TAnswer::kCameToFront:
                return true;
            case TAnswer::kNoCopy:
                return false;
            case TAnswer::kBusy:
                break;
        }
        if (Clock::now() + kBusyRetry >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kBusyRetry);
    }
}

}  // namespace vt
