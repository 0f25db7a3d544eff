#include "core/search/SearchText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <iterator>
#include <utility>
#include <vector>

#include "core/search/UnicodeFold.h"

namespace vt {

namespace {

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    const std::string folded = IsAscii(text) ? std::string(text) : FoldUnicode(text);
    std::string squeezed;
    squeezed.reserve(folded.size());
    for (char c : folded) {
        if (c == '\'' || c == '`') {
            continue;
        }
        if (c == '_' || c == '-' || c == '.' || c == '\t') {
            c = ' ';
        }
        if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) {
            continue;
        }
        squeezed += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!squeezed.empty() && squeezed.back() == ' ') {
        squeezed.pop_back();
    }
    return squeezed;
}

std::string FoldGermanSpelling(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kUmlauts[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}};
    std::string spelled;
    bool changed = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto* umlaut = std::find_if(
            std::begin(kUmlauts), std::end(kUmlauts),
            [&](const auto& entry) { return text.substr(i).starts_with(entry.first); });
        if (umlaut == std::end(kUmlauts)) {
            spelled += text[i++];
            continue;
        }
        spelled += umlaut->second;
        i += umlaut->first.size();
        changed = true;
    }
    return changed ? FoldForSearch(spelled) : std::string();
}

bool StartsWord(std::string_view folded, std::size_t at) {
    if (at == 0) {
        return true;
    }
    const auto before = static_cast<unsigned char>(folded[at - 1]);
    // Letters of other scripts are bytes of 0x80 and above: inside a word.
    return before < 0x80 && !(std::isalnum(before) != 0);
}

std::size_t FindText(std::string_view text, std::string_view wanted, std::size_t from) {
    if (from > text.size() || wanted.size() > text.size() - from) {
        return std::string_view::npos;
    }
    if (wanted.size() < 2) {
        return text.find(wanted, from);  // memchr
    }
#if defined(__SSE2__)
    // Sixteen places at a time, those whose first and last letters both fit checked in
    // full: a common first letter no longer stops the scan at every other byte.
    const std::size_t last = wanted.size() - 1;
    const __m128i first = _mm_set1_epi8(wanted.front());
    const __m128i final = _mm_set1_epi8(wanted.back());
    for (; from + last + 16 <= text.size(); from += 16) {
        const auto* at = reinterpret_cast<const __m128i*>(text.data() + from);
        const auto* atLast = reinterpret_cast<const __m128i*>(text.data() + from + last);
        auto candidates = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(first, _mm_loadu_si128(at)),
                                            _mm_cmpeq_epi8(final, _mm_loadu_si128(atLast)))));
        for (; candidates != 0; candidates &= candidates - 1) {
            const std::size_t start = from + static_cast<std::size_t>(__builtin_ctz(candidates));
            if (std::memcmp(text.data() + start + 1, wanted.data() + 1, last - 1) == 0) {
                return start;
            }
        }
    }
#endif
    return text.find(wanted, from);
}

namespace {

// The code point at `at` in UTF-8 text, and `at` moved past it; a byte that starts no
// sequence counts as one.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && at + k < text.size(); ++k) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    at += length;
    return point;
}

}  // namespace

TNameShape ShapeOf(std::string_view folded) {
    TNameShape shape;
    if (folded.empty()) {
        return shape;
    }
    std::size_t at = 0;
    shape.first = NextCodePoint(folded, at);
    at = std::min(at, folded.size());  // a sequence cut short by the end
    // Every byte but a sequence's continuations starts a letter.
    shape.letters = 1 + static_cast<std::uint32_t>(
                            std::count_if(folded.begin() + static_cast<std::ptrdiff_t>(at),
                                          folded.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    return shape;
}

TSpelling SpellingOf(std::string_view wanted) {
    TSpelling spelling;
    for (std::size_t at = 0; at < wanted.size();) {
        spelling.letters.push_back(NextCodePoint(wanted, at));
    }
    const std::size_t letters = spelling.letters.size();
    spelling.slips = letters >= 8 ? 2 : letters >= 4 ? 1 : 0;
    for (const char32_t letter : spelling.letters) {
        spelling.bins[letter % spelling.bins.size()] += 1;
    }
    return spelling;
}

bool NearSpelling(std::string_view name, const TSpelling& spelling) {
    // No names are this long; a bound keeps the work on the stack.
    constexpr std::size_t kLongest = 64;
    const int most = spelling.slips;
    const std::u32string& wanted = spelling.letters;
    // A letter is one to four bytes: a name far longer or shorter cannot be near.
    if (most == 0 || wanted.size() + most > kLongest || name.size() + most < wanted.size() ||
        name.size() > 4 * (wanted.size() + most)) {
        return false;
    }
    // People rarely miss a name's first letter: a name that starts otherwise (unless by
    // its first two swapped) is passed over, which spares the comparison for most.
    std::size_t first = 0;
    const char32_t head = NextCodePoint(name, first);
    if (head != wanted[0] && (wanted.size() < 2 || head != wanted[1])) {
        return false;
    }
    std::array<char32_t, kLongest> letters{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < name.size() && n < kLongest; ++n) {
        letters[n] = NextCodePoint(name, i);
    }
    const auto m = static_cast<int>(wanted.size());
    if (static_cast<int>(n) - m > most || m - static_cast<int>(n) > most) {
        return false;
    }
    // Each slip leaves at most one letter of either side without its like on the other:
    // more unmatched letters than slips, and the order of the letters need not be read.
    std::array<std::int8_t, 64> bins = spelling.bins;
    int unmatched = 0;  // letters of the name
    for (std::size_t i = 0; i < n; ++i) {
        std::int8_t& bin = bins[letters[i] % bins.size()];
        if (bin > 0) {
            --bin;
        } else {
            ++unmatched;
        }
    }
    // The typed letters left over are as many as the name's, but for the lengths.
    if (std::max(unmatched, unmatched + m - static_cast<int>(n)) > most) {
        return false;
    }
    // Optimal string alignment distance, three rows, given up once a row exceeds `most`.
    // The rows take turns: the one two back is written over as the next.
    std::array<std::array<int, kLongest + 1>, 3> rows{};
    int* before = rows[0].data();
    int* previous = rows[1].data();
    int* current = rows[2].data();
    for (int j = 0; j <= m; ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = static_cast<int>(i);
        int least = current[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = letters[i - 1] == wanted[j - 1] ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && letters[i - 1] == wanted[j - 2] &&
                letters[i - 2] == wanted[j - 1]) {
                d = std::min(d, before[j - 2] + 1);
            }
            current[j] = d;
            least = std::min(least, d);
        }
        if (least > most) {
            return false;
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m] <= most;
}

TMatch Classify(std::string_view name, std::string_view wanted) {
    std::size_t at = name.find(wanted);
    if (at == std::string_view::npos) {
        return TMatch::None;
    }
    if (name.size() == wanted.size()) {
        return TMatch::Exact;
    }
    for (; at != std::string_view::npos; at = name.find(wanted, at + 1)) {
        if (StartsWord(name, at)) {
            return TMatch::WordStart;
        }
    }
    return TMatch::Inside;
}

}  // namespace vt
