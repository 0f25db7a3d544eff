#include "core/settings/WindowsZones.h"

#include <map>

namespace vt {

namespace {

constexpr std::string_view kTable =
#include "core/settings/WindowsZoneData.inc"
    ;

struct TTables {
    std::map<std::string_view, std::vector<std::string_view>, std::less<>> zonesOfKey;
    std::map<std::string_view, std::string_view, std::less<>> keyOfZone;
};

const TTables& Tables() {
    static const TTables tables = [] {
        TTables made;
        std::string_view rest = kTable;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            const std::size_t tab = line.find('\t');
            if (tab == std::string_view::npos) {
                continue;
            }
            const std::string_view key = line.substr(0, tab);
            std::vector<std::string_view>& zones = made.zonesOfKey[key];
            std::string_view names = line.substr(tab + 1);
            while (!names.empty()) {
                const std::size_t blank = names.find(' ');
                const std::string_view zone = names.substr(0, blank);
                zones.push_back(zone);
                made.keyOfZone.emplace(zone, key);  // a zone's first key is its key
                names =
                    blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
            }
        }
        return made;
    }();
    return tables;
}

}  // namespace

const std::vector<std::string_view>& TzZonesOfWindowsKey(std::string_view key) {
    static const std::vector<std::string_view> none;
    const auto found = Tables().zonesOfKey.find(key);
    return found == Tables().zonesOfKey.end() ? none : found->second;
}

std::string_view WindowsKeyOfTzZone(std::string_view zone) {
    const auto found = Tables().keyOfZone.find(zone);
    return found == Tables().keyOfZone.end() ? std::string_view() : found->second;
}

}  // namespace vt
