#include "core/search/SearchText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <iterator>
#include <utility>

namespace vt {

namespace {

// Latin letters that no decomposition takes apart; ICU's Latin-ASCII transliterator
// knows them too, but costs 20 ms to make.
const std::pair<UChar32, const char16_t*> kPlainLatin[] = {
    {u'ø', u"o"},  {u'Ø', u"o"},  {u'ł', u"l"},  {u'Ł', u"l"},  {u'đ', u"d"},
    {u'Đ', u"d"},  {u'ħ', u"h"},  {u'Ħ', u"h"},  {u'ı', u"i"},  {u'æ', u"ae"},
    {u'Æ', u"ae"}, {u'œ', u"oe"}, {u'Œ', u"oe"}, {u'þ', u"th"}, {u'Þ', u"th"},
    {u'ŀ', u"l"},  {u'Ŀ', u"l"},  {u'ð', u"d"},  {u'Ð', u"d"}};

// Dropped rather than read as a blank: "Pei-p'ing" is typed "peiping".
bool IsApostrophe(UChar32 c) {
    return c == u'\'' || c == u'`' || c == 0x2018 || c == 0x2019 || c == 0x02BB || c == 0x02BC;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Decomposed, without marks, case-folded, the plain Latin letters spelled out.
std::string FoldUnicode(std::string_view text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    const icu::UnicodeString decomposed =
        U_SUCCESS(status) ? nfkd->normalize(unicode, status) : unicode;
    icu::UnicodeString plain;
    for (std::int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) == U_NON_SPACING_MARK || IsApostrophe(c)) {
            continue;
        }
        const auto* spelled = std::find_if(std::begin(kPlainLatin), std::end(kPlainLatin),
                                           [c](const auto& entry) { return entry.first == c; });
        if (spelled != std::end(kPlainLatin)) {
            plain.append(spelled->second);
        } else {
            plain.append(c);
        }
    }
    std::string folded;
    return plain.foldCase().toUTF8String(folded);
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
