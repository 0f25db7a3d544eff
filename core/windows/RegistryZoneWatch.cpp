#include "core/windows/RegistryZoneWatch.h"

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
    key_ = key;
    event_ = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (event_ != nullptr && !Arm()) {
        ::CloseHandle(event_);
        event_ = nullptr;
    }
}

TRegistryZoneWatch::~TRegistryZoneWatch() {
    if (key_ != nullptr) {
        ::RegCloseKey(static_cast<::HKEY>(key_));
    }
    if (event_ != nullptr) {
        ::CloseHandle(event_);
    }
}

bool TRegistryZoneWatch::Arm() {
    // A notification is told once: each one is asked for anew.
    return ::RegNotifyChangeKeyValue(static_cast<::HKEY>(key_), TRUE, kWhat, event_, TRUE) ==
           ERROR_SUCCESS;
}

bool TRegistryZoneWatch::Changed() {
    if (event_ == nullptr || ::WaitForSingleObject(event_, 0) != WAIT_OBJECT_0) {
        return false;
    }
    Arm();
    return true;
}

}  // namespace vt
