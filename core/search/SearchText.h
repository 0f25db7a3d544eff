// How the zone search compares texts: without case, accents or punctuation that
// people type one way or another.
#pragma once

#include <array>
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

// How well a folded name matches what was typed, best first. Near: the whole name is a
// misspelling away (see NearSpelling), which only a search with few better matches asks.
enum class TMatch : std::uint8_t { Exact, WordStart, Inside, Near, None };
TMatch Classify(std::string_view name, std::string_view wanted);

// What was typed, folded, as a tolerant match reads it: its letters (code points, so
// that a letter of any script counts one) and how many slips it may hold: one in 4 to 7
// letters, two from 8 on, none in fewer.
struct TSpelling {
    std::u32string letters;
    int slips = 0;
    // How many of its letters fall in each of 64 bins: a name whose letters differ from
    // these by more than the slips allowed, in any order, is not near, which is quicker
    // to see than the full comparison.
    std::array<std::int8_t, 64> bins{};
};
TSpelling SpellingOf(std::string_view wanted);

// A folded name's first letter and its length in letters, counted as TSpelling counts
// them: what a near name must have in common with what was typed.
struct TNameShape {
    char32_t first = 0;
    std::uint32_t letters = 0;
    friend auto operator<=>(const TNameShape&, const TNameShape&) = default;
};
TNameShape ShapeOf(std::string_view folded);

// Whether the folded `name` is within `spelling.slips` edits of it: a letter added, left
// out or replaced, or two neighbours swapped, each one edit; the first letter as typed
// (or swapped with the second).
bool NearSpelling(std::string_view name, const TSpelling& spelling);

}  // namespace vt
