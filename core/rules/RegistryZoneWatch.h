// Tells when the registry's zone database changes, as an update of Windows' zone data
// does: RegNotifyChangeKeyValue on the Time Zones key and every key below it signals an
// event, which a window's event loop can wait on (QWinEventNotifier) as it watches the
// tz database's folder elsewhere. Windows only.
#pragma once

namespace vt {

class TRegistryZoneWatch {
public:
    TRegistryZoneWatch();
    ~TRegistryZoneWatch();
    TRegistryZoneWatch(const TRegistryZoneWatch&) = delete;
    TRegistryZoneWatch& operator=(const TRegistryZoneWatch&) = delete;

    // False when the key could not be opened or watched: no change will be told.
    bool Watching() const { return FEvent != nullptr; }
    // The event (a HANDLE) that is signalled on a change.
    void* Event() const { return FEvent; }
    // Whether the database changed since the watch began or this was last asked; the
    // watch goes on.
    bool Changed();

private:
    bool Arm();

    void* FKey = nullptr;
    void* FEvent = nullptr;
};

}  // namespace vt
