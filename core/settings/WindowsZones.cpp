#include "core/settings/WindowsZones.h"

#include <algorithm>

namespace vt {

namespace {

constexpr std::string_view kTable =
#include "core/settings/WindowsZoneData.inc"
    ;

// Each line's key and the zones it stands for, blank-separated; read where they lie at
// each call rather than kept in maps: a zone search asks once per zone and goes.
struct TLine {
    std::string_view key;
    std::string_view zones;
};

template <typename Visit>
void ForEachLine(Visit visit) {
    std::string_view rest = kTable;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos &&
            visit(TLine{line.substr(0, tab), line.substr(tab + 1)})) {
            return;
        }
    }
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        words.push_back(text.substr(0, blank));
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    return words;
}

}  // namespace

std::vector<std::string_view> TzZonesOfWindowsKey(std::string_view key) {
    std::vector<std::string_view> zones;
    ForEachLine([&](const TLine& line) {
        if (line.key == key) {
            zones = Words(line.zones);
        }
        return line.key == key;
    });
    return zones;
}

std::string_view WindowsKeyOfTzZone(std::string_view zone) {
    std::string_view key;
    ForEachLine([&](const TLine& line) {
        const std::vector<std::string_view> zones = Words(line.zones);
        if (std::find(zones.begin(), zones.end(), zone) != zones.end()) {
            key = line.key;  // a zone's first key is its key
        }
        return !key.empty();
    });
    return key;
}

}  // namespace vt
