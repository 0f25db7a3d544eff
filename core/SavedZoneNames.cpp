#include "core/SavedZoneNames.h"

#include <cstdint>
#include <cstdio>

#include "core/ZoneInfoRegistry.h"

namespace vt {

namespace {

constexpr std::string_view kHeader = "vtclock zone names 1\n";

// FNV-1a, 64 bits: enough to tell one settings file from another.
std::string Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

std::string WriteZoneNames(std::string_view settingsBytes, const std::vector<TSavedClock>& clocks) {
    std::string out(kHeader);
    out += Fingerprint(settingsBytes) + "\n";
    for (const TSavedClock& clock : clocks) {
        out += (IsSafeZoneName(clock.zoneName) ? clock.zoneName : std::string()) + "\n";
    }
    return out;
}

void ReadZoneNames(std::string_view companion, std::string_view settingsBytes,
                   std::vector<TSavedClock>& clocks) {
    if (companion.substr(0, kHeader.size()) != kHeader) {
        return;
    }
    std::vector<std::string_view> lines;
    for (std::size_t pos = kHeader.size(); pos < companion.size();) {
        const std::size_t end = companion.find('\n', pos);
        if (end == std::string_view::npos) {
            return;  // cut short
        }
        lines.push_back(companion.substr(pos, end - pos));
        pos = end + 1;
    }
    if (lines.size() != clocks.size() + 1 || lines[0] != Fingerprint(settingsBytes)) {
        return;
    }
    for (std::size_t i = 0; i < clocks.size(); ++i) {
        const std::string name(lines[i + 1]);
        clocks[i].zoneName = IsSafeZoneName(name) ? name : std::string();
    }
}

}  // namespace vt
