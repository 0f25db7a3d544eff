// The zone database's tables (zone.tab, iso3166.tab): tab-separated rows.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// Calls `row` with the fields of each row of the table at `path`, comments and blank
// lines left out. False when the table cannot be read.
bool ForEachTableRow(const std::string& path,
                     const std::function<void(const std::vector<std::string>&)>& row);
// The links of tzdata.zi, the database's own summary ("L TARGET LINK" lines): each
// link name with the name it leads to.
std::map<std::string, std::string> ZoneLinks(std::string_view tzdataZi);

// Walks from `name` through `links` (to the name a link leads to, and on) and gives
// what `found` first finds for a name on the way. tzdata's links lead straight to a
// zone, but a file may chain them, or loop: the walk ends after a few hops.
std::optional<std::size_t> FindThroughLinks(
    const std::map<std::string, std::string>& links, std::string name,
    const std::function<std::optional<std::size_t>(const std::string&)>& found);

// The same over a table's text.
void ForEachTableRowIn(std::string_view text,
                       const std::function<void(const std::vector<std::string>&)>& row);

}  // namespace vt
