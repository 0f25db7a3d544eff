// An in-memory zone database with every failure the catalogue must survive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/Registry.h"

namespace vt::test {

struct FakeZone {
    FakeZone(std::string name, std::optional<std::vector<BYTE>> display = std::nullopt,
             std::optional<std::vector<BYTE>> tzi = std::nullopt)
        : name(std::move(name)), display(std::move(display)), tzi(std::move(tzi)) {}

    std::string name;
    std::optional<std::vector<BYTE>> display;  // the value's bytes, NUL included
    std::optional<std::vector<BYTE>> tzi;
    bool opens = true;
    bool enumFails = false;  // RegEnumKeyExA answers an error other than "no more items"
};

class FakeRegistry final : public TRegistry {
public:
    std::vector<FakeZone> zones;
    bool databaseExists = true;
    int throwOutOfMemoryAtQuery = -1;  // the n-th RegQueryValueExA call (from 0) throws
    std::string openedPath;
    int openKeys = 0;

    LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, DWORD access,
                       HKEY* result) override;
    LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameChars) override;
    LONG RegQueryValueExA(HKEY key, const char* valueName, BYTE* data, DWORD* dataBytes) override;
    LONG RegCloseKey(HKEY key) override;

private:
    static constexpr HKEY kDatabase = 1000;
    int FQueries = 0;
};

std::vector<BYTE> Text(const std::string& text);  // with its terminator

}  // namespace vt::test
