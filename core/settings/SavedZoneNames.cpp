#include "core/settings/SavedZoneNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "core/tzdb/ZoneFiles.h"

namespace vt {

namespace {

constexpr std::string_view kHeaderV1 = "vtclock zone names 1\n";
constexpr std::string_view kHeader = "vtclock zone names 2\n";
// Before a name: the zone was taken from a position in another catalogue, unconfirmed.
constexpr char kUnsureMark = '?';

// FNV-1a, 64 bits: enough to tell one file or catalogue from another.
std::string Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The lines after the header; nullopt when the last one is cut short.
std::optional<std::vector<std::string_view>> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

// A registry key's name, as Windows names its zones ("Tokyo Standard Time",
// "W. Europe Standard Time", in any script): no path, no control character.
bool IsRegistryKeyName(std::string_view name) {
    return !name.empty() && name.size() <= 1024 && name.front() != ' ' &&
           std::none_of(name.begin(), name.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F || c == '/' || c == '\\';
           });
}

// A name the companion keeps: a tz zone's, which the finder may look up as a file
// below the database's folder, or a registry key's, which it only compares.
bool IsZoneName(const std::string& name) {
    return IsSafeZoneName(name) || IsRegistryKeyName(name);
}

// What identifies a record in both files: its index line as written, and its alias.
std::string RecordKey(const TSavedClock& clock) {
    return IndexLine(clock) + '\t' + CleanAlias(clock.alias);
}

void NameRecord(TSavedClock& clock, std::string_view name) {
    // The mark alone: a record whose position came from another catalogue, with no name.
    const bool unsure = !name.empty() && name.front() == kUnsureMark;
    const std::string bare(unsure ? name.substr(1) : name);
    clock.zoneName = IsZoneName(bare) ? bare : std::string();
    clock.zoneUnsure = unsure;
}

void ReadFirstFormat(std::string_view companion, std::string_view settingsBytes,
                     std::vector<TSavedClock>& clocks) {
    const std::optional<std::vector<std::string_view>> lines =
        Lines(companion.substr(kHeaderV1.size()));
    if (!lines || lines->size() != clocks.size() + 1 || (*lines)[0] != Fingerprint(settingsBytes)) {
        return;
    }
    for (std::size_t i = 0; i < clocks.size(); ++i) {
        NameRecord(clocks[i], (*lines)[i + 1]);
    }
}

}  // namespace

std::string CatalogueFingerprint(const TTimeZoneList& zones) {
    std::string names;
    for (const auto& zone : zones) {
        names += zone->KeyName + '\n';
    }
    return Fingerprint(names);
}

std::string WriteZoneNames(const std::vector<TSavedClock>& clocks, std::string_view catalogue) {
    return std::string(kHeader) + std::string(catalogue) + "\n" + ZoneNameEntries(clocks);
}

std::string ZoneNameEntries(std::span<const TSavedClock> clocks) {
    std::string out;
    for (const TSavedClock& clock : clocks) {
        const bool named = IsZoneName(clock.zoneName);
        out += RecordKey(clock) + '\t';
        // Unsure without a name too: the catalogue this file vouches for is not the one
        // the record's position counts in.
        out += clock.zoneUnsure ? std::string(1, kUnsureMark) : std::string();
        out += (named ? clock.zoneName : std::string()) + "\n";
    }
    return out;
}

void ReadZoneNames(std::string_view companion, std::string_view settingsBytes,
                   std::vector<TSavedClock>& clocks, std::string_view catalogue) {
    if (companion.substr(0, kHeaderV1.size()) == kHeaderV1) {
        ReadFirstFormat(companion, settingsBytes, clocks);
        return;
    }
    if (companion.substr(0, kHeader.size()) != kHeader) {
        return;
    }
    const std::optional<std::vector<std::string_view>> lines =
        Lines(companion.substr(kHeader.size()));
    if (!lines || lines->empty()) {
        return;
    }
    // Entries sorted by their record's key, equal keys in file order; the first of each
    // run counts how many of its run were taken.
    struct Entry {
        std::string key;
        std::string_view name;
        std::size_t taken = 0;
    };
    std::vector<Entry> entries;
    entries.reserve(lines->size() - 1);
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::string_view entry = (*lines)[i];
        const std::size_t nameStart = entry.rfind('\t');
        if (nameStart != std::string_view::npos) {
            entries.push_back(
                {std::string(entry.substr(0, nameStart)), entry.substr(nameStart + 1)});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    const bool sameDatabase = (*lines)[0] == catalogue;
    for (TSavedClock& clock : clocks) {
        const std::string key = RecordKey(clock);
        const auto run = std::lower_bound(
            entries.begin(), entries.end(), key,
            [](const Entry& entry, const std::string& wanted) { return entry.key < wanted; });
        const auto next = run + static_cast<std::ptrdiff_t>(run != entries.end() ? run->taken : 0);
        if (next < entries.end() && next->key == key) {
            NameRecord(clock, next->name);
            ++run->taken;
        }
        if (clock.zoneName.empty() && !sameDatabase) {
            clock.zoneUnsure = true;  // its position counts in another catalogue
        }
    }
}

}  // namespace vt
