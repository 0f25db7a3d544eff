// How the zone search compares texts: without case, accents or punctuation that
// people type one way or another.
#pragma once

#include <string>
#include <string_view>

namespace vt {

// UTF-8 text folded for comparison: case-folded, accents and other marks removed,
// Latin letters reduced to ASCII ("Zürich", "Łódź", "São_Paulo" give "zurich", "lodz",
// "sao paulo"), "_" and "-" read as blanks, blanks squeezed to one and trimmed.
std::string FoldForSearch(std::string_view text);

// Whether `at` in folded text starts a word: the text's start, or after a blank or
// other punctuation ("Asia/Kolkata", "(UTC+09:00)").
bool StartsWord(std::string_view folded, std::size_t at);

}  // namespace vt
