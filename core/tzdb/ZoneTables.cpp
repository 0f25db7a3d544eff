/*
 * Splits the zone database's tables into rows of fields, gathers its alias names into a map and
 * follows such aliases to a result. A table given by path is read whole, then goes through the
 * same splitter as text in memory. Nothing is kept between calls.
 */
#include "core/tzdb/ZoneTables.h"

#include <algorithm>
#include <sstream>

#include "core/io/AtomicFile.h"

namespace vt {

bool ForEachTableRow(const std::string& path,
                     const std::function<void(const std::vector<std::string>&)>& row) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return false;
    }
    ForEachTableRowIn(*text, row);
    return true;
}

void ForEachTableRowIn(std::string_view text,
                       const std::function<void(const std::vector<std::string>&)>& row) {
    std::vector<std::string> fields;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // A last line without a newline has `end` at the text's size, so `end + 1` must be capped.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        fields.clear();
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            // Without a further tab the count is huge and substr stops at the line's end. "a\t\tb"
            // gives "a", "", "b": empty fields stay, so columns keep their index.
            fields.emplace_back(line.substr(from, tab - from));
            if (tab == std::string_view::npos) {
                break;
            }
            from = tab + 1;
        }
        // The vector is reused for the next row, so a callback must copy what it keeps.
        row(fields);
    }
}

std::map<std::string, std::string> ZoneLinks(std::string_view tzdataZi) {
    std::map<std::string, std::string> links;
    std::istringstream lines{std::string(tzdataZi)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind, target, link;
        if (fields >> kind >> target >> link && kind == "L") {
            // A link name listed twice keeps its last target.
            links[link] = target;
        }
    }
    return links;
}

std::optional<std::size_t> FindThroughLinks(
    const std::map<std::string, std::string>& links, std::string name,
    const std::function<std::optional<std::size_t>(const std::string&)>& found) {
    constexpr int kMostLinkHops = 16;  // a longer chain is a loop
    // Tries the starting name and up to 16 targets, 17 lookups in all.
    for (int hop = 0; hop <= kMostLinkHops; ++hop) {
        if (const std::optional<std::size_t> row = found(name)) {
            return row;
        }
        const auto link = links.find(name);
        if (link == links.end()) {
            return std::nullopt;
        }
        name = link->second;
    }
    return std::nullopt;
}

}  // namespace vt
