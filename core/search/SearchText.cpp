#include "core/search/SearchText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <iterator>
#include <utility>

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
