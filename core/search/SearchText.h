// How the zone search compares texts: without case, accents or punctuation that
// people type one way or another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

// UTF-8 text folded for comparison: case-folded, accents and other marks removed,
// Latin letters reduced to ASCII ("Zürich", "Łódź", "São_Paulo" give "zurich", "lodz",
// "sao paulo"), apostrophes dropped ("N'Djamena", "ndjamena"), "_", "-" and "." read as
// blanks ("St.-Petersburg", "st petersburg"), blanks squeezed to one and trimmed.
std::string FoldForSearch(std::string_view text);

// The text as German spells its umlauts without them ("München", "muenchen"), folded;
// empty when the text has no ä, ö or ü.
std::string FoldGermanSpelling(std::string_view text);

// Whether `at` in folded text starts a word: the text's start, or after a blank or
// other punctuation ("Asia/Kolkata", "(UTC+09:00)").
bool StartsWord(std::string_view folded, std::size_t at);

// Where `wanted` first occurs in `text` at or after `from`; npos if nowhere. Much faster
// than std::string_view::find over a long text when the first letter is a common one.
std::size_t FindText(std::string_view text, std::string_view wanted, std::size_t from = 0);

// How well a folded name matches what was typed, best first.
enum class TMatch : std::uint8_t { Exact, WordStart, Inside, None };
TMatch Classify(std::string_view name, std::string_view wanted);

}  // namespace vt
