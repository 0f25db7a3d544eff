/*
 * Tells a polling caller whether the registry's zone key, or a key below it, has changed. The
 * constructor opens the key, creates an event and arms the notification; Changed() looks at the
 * event without waiting and arms again. Where arming fails at the start no event is kept, and
 * Changed() answers false.
 */
#include "core/rules/RegistryZoneWatch.h"

#include "core/model/TimeZones.h"
#include "core/windows/Win32.h"

namespace vt {

namespace {
constexpr ::DWORD kWhat = REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET;
}  // namespace

TRegistryZoneWatch::TRegistryZoneWatch() {
    ::HKEY key = nullptr;
    if (::RegOpenKeyExA(kWin32LocalMachine, kNtZonesKey, 0, KEY_NOTIFY, &key) != ERROR_SUCCESS) {
        return;
    }
    FKey = key;
    FEvent = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (FEvent != nullptr && !Arm()) {
        ::CloseHandle(FEvent);
        FEvent = nullptr;
    }
}

TRegistryZoneWatch::~TRegistryZoneWatch() {
    if (FKey != nullptr) {
        ::RegCloseKey(static_cast<::HKEY>(FKey));
    }
    if (FEvent != nullptr) {
        ::CloseHandle(FEvent);
    }
}

bool TRegistryZoneWatch::Arm() {
    // A notification is told once: each one is asked for anew.
    return ::RegNotifyChangeKeyValue(static_cast<::HKEY>(FKey), TRUE, kWhat, FEvent, TRUE) ==
           ERROR_SUCCESS;
}

bool TRegistryZoneWatch::Changed() {
    if (FEvent == nullptr || ::WaitForSingleObject(FEvent, 0) != WAIT_OBJECT_0) {
        return false;
    }
    // Armed before the caller reads the zones, so a change made during that reading signals the
    // next poll.
    Arm();
    return true;
}

}  // namespace vt
