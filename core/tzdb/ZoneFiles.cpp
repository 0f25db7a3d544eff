#include "core/tzdb/ZoneFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "core/io/AtomicFile.h"
#include "core/tzdb/PosixTz.h"
#include "core/tzdb/Tzif.h"

namespace vt {

namespace {

// Offsets of odd seconds (old local mean times) drop their seconds, as the rules do.
std::chrono::minutes WholeMinutes(std::chrono::seconds offset) {
    return std::chrono::duration_cast<std::chrono::minutes>(offset);
}

}  // namespace

// A zone name from zone.tab becomes a path below the zoneinfo directory: it may
// only name a file inside it.
bool IsSafeZoneName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' ||
               c == '+' || c == '.';
    });
}

std::string SystemZoneinfoDir() {
    const char* tzdir = std::getenv("TZDIR");
    return tzdir != nullptr && *tzdir != '\0' ? tzdir : "/usr/share/zoneinfo";
}

std::optional<TZoneAbbreviations> ReadZoneAbbreviations(const std::string& zoneinfoDir,
                                                        const std::string& zone) {
    if (!IsSafeZoneName(zone)) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadWholeFile(zoneinfoDir + "/" + zone);
    const std::optional<TTzif> tzif = bytes ? ParseTzif(*bytes) : std::nullopt;
    if (!tzif) {
        return std::nullopt;
    }
    TZoneAbbreviations read;
    for (std::size_t i = 0; i < tzif->types.size() && i < tzif->abbreviations.size(); ++i) {
        read.types.push_back(
            {WholeMinutes(tzif->types[i].utoff), tzif->types[i].isdst, tzif->abbreviations[i]});
    }
    // A slim file names the times after its last change in the footer alone.
    if (const std::optional<TPosixTz> rule = ParsePosixTz(tzif->footer)) {
        const TPosixTzNames names = PosixTzNames(tzif->footer);
        read.types.push_back({WholeMinutes(rule->standardOffset), false, names.standard});
        read.seasons.push_back(names.standard);
        if (rule->hasDaylight) {
            read.types.push_back({WholeMinutes(rule->daylightOffset), true, names.daylight});
            read.seasons.push_back(names.daylight);
        }
    }
    return read;
}

}  // namespace vt
