#include "core/search/SearchText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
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
        if (u_charType(c) == U_NON_SPACING_MARK) {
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
        if (c == '_' || c == '-' || c == '\t') {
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

bool StartsWord(std::string_view folded, std::size_t at) {
    if (at == 0) {
        return true;
    }
    const auto before = static_cast<unsigned char>(folded[at - 1]);
    // Letters of other scripts are bytes of 0x80 and above: inside a word.
    return before < 0x80 && !(std::isalnum(before) != 0);
}

}  // namespace vt
