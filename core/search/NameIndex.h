// The names of the place table grouped by their shape (first letter, length in letters),
// so that a search for one whole name, or for names a misspelling away, reads only the
// names that could be it rather than the whole table.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/search/SearchText.h"

namespace vt {

class TNameIndex {
public:
    // Each name of the text, in the text's order: where it starts, and the name. Room
    // for as many as `names` can be made first.
    void Reserve(std::size_t names) { FAdded.reserve(names); }
    void Add(std::uint32_t start, std::string_view name);
    // Done adding: the names are sorted by shape. `text` is where they start, kept for
    // the lookups; until then ForEach finds nothing.
    void Seal(std::string_view text);

    // The name that starts at `start` in the sealed text: up to its tab or newline.
    std::string_view NameAt(std::size_t start) const;

    // Where each name of this shape starts in the text, in the text's order.
    void ForEach(const TNameShape& shape, const std::function<void(std::uint32_t)>& at) const;

private:
    std::string_view FText;
    // While adding: shape and start packed in one word each (see KeyOf).
    std::vector<std::uint64_t> FAdded;
    std::vector<std::uint32_t> FStarts;  // by shape, then in the text's order
};

}  // namespace vt
