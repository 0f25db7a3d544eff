/*
 * Decomposes the text with ICU so that accents become separate marks, then rebuilds it letter by
 * letter without them and folds the case last.
 */
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <iterator>

#include "core/search/UnicodeFold.h"

namespace vt {

std::string FoldUnicode(std::string_view text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    // Without a normalizer the text goes on undecomposed, and a precomposed "ü" keeps its accent.
    const icu::UnicodeString decomposed =
        U_SUCCESS(status) ? nfkd->normalize(unicode, status) : unicode;
    icu::UnicodeString plain;
    // Steps by whole code points, since one above U+FFFF takes two UTF-16 units.
    for (std::int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 c = decomposed.char32At(i);
        // "ü" is by now "u" and U+0308: only the mark is dropped.
        if (u_charType(c) == U_NON_SPACING_MARK || IsApostrophe(c)) {
            continue;
        }
        const auto* spelled =
            std::find_if(std::begin(kPlainLatin), std::end(kPlainLatin),
                         [c](const auto& entry) { return static_cast<UChar32>(entry.first) == c; });
        if (spelled != std::end(kPlainLatin)) {
            plain.append(spelled->second);
        } else {
            plain.append(c);
        }
    }
    std::string folded;
    return plain.foldCase().toUTF8String(folded);
}

}  // namespace vt
