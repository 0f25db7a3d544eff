/*
 * Answers the registry calls from the `zones` vector. Opening below HKEY_LOCAL_MACHINE gives the
 * database key, and opening below any other key looks a zone up by name and gives a key that holds
 * its index. Value queries turn that key back into the index, so they need a key from such an
 * open. `openKeys` goes up with each successful open and down with each close, so a test can see
 * whether all were closed.
 */
#include "tests/support/FakeRegistry.h"

#include <cstring>
#include <new>

namespace vt::test {

std::vector<BYTE> Text(const std::string& text) {
    std::vector<BYTE> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

LONG FakeRegistry::RegOpenKeyExA(HKEY parent, const char* subKey, DWORD, DWORD, HKEY* result) {
    if (parent == HKEY_LOCAL_MACHINE) {
        openedPath = subKey;
        if (!databaseExists) {
            return ERROR_FILE_NOT_FOUND;
        }
        *result = kDatabase;
        ++openKeys;
        return ERROR_SUCCESS;
    }
    // The key is the database key plus one plus the index: zone 0 gets 1001 and zone 2 gets 1003,
    // which leaves 1000 to the database itself.
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (zones[i].name == subKey && zones[i].opens) {
            *result = kDatabase + 1 + i;
            ++openKeys;
            return ERROR_SUCCESS;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG FakeRegistry::RegEnumKeyExA(HKEY, DWORD index, char* name, DWORD* nameChars) {
    if (index >= zones.size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    const FakeZone& zone = zones[index];
    if (zone.enumFails) {
        return ERROR_INVALID_HANDLE;
    }
    // The size passed in counts the terminator, the length handed back does not: "UTC" needs room
    // for 4 and reports 3.
    if (zone.name.size() + 1 > *nameChars) {
        return ERROR_MORE_DATA;
    }
    std::memcpy(name, zone.name.c_str(), zone.name.size() + 1);
    *nameChars = static_cast<DWORD>(zone.name.size());
    return ERROR_SUCCESS;
}

LONG FakeRegistry::RegQueryValueExA(HKEY key, const char* valueName, BYTE* data, DWORD* dataBytes) {
    // The count rises on every query, failed ones included. It starts at 0, so the default of -1
    // matches no call.
    if (FQueries++ == throwOutOfMemoryAtQuery) {
        throw std::bad_alloc();
    }
    const FakeZone& zone = zones[key - kDatabase - 1];
    // Any name other than "Display" is answered with the zone's TZI bytes.
    const auto& value = std::strcmp(valueName, "Display") == 0 ? zone.display : zone.tzi;
    if (!value) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (value->size() > *dataBytes) {
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value->data(), value->size());
    *dataBytes = static_cast<DWORD>(value->size());
    return ERROR_SUCCESS;
}

LONG FakeRegistry::RegCloseKey(HKEY) {
    --openKeys;
    return ERROR_SUCCESS;
}

}  // namespace vt::test
