// The Unicode half of the search's folding, from the platform's Unicode library: ICU
// where there is one, the system's own calls on Windows.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vt {

// Latin letters that no decomposition takes apart; ICU's Latin-ASCII transliterator
// knows them too, but costs 20 ms to make.
inline constexpr std::pair<char16_t, const char16_t*> kPlainLatin[] = {
    {u'ø', u"o"},  {u'Ø', u"o"},  {u'ł', u"l"},  {u'Ł', u"l"},  {u'đ', u"d"},
    {u'Đ', u"d"},  {u'ħ', u"h"},  {u'Ħ', u"h"},  {u'ı', u"i"},  {u'æ', u"ae"},
    {u'Æ', u"ae"}, {u'œ', u"oe"}, {u'Œ', u"oe"}, {u'þ', u"th"}, {u'Þ', u"th"},
    {u'ŀ', u"l"},  {u'Ŀ', u"l"},  {u'ð', u"d"},  {u'Ð', u"d"}};

// Dropped rather than read as a blank: "Pei-p'ing" is typed "peiping".
constexpr bool IsApostrophe(char32_t c) {
    return c == u'\'' || c == u'`' || c == 0x2018 || c == 0x2019 || c == 0x02BB || c == 0x02BC;
}

// UTF-8 text decomposed (NFKD), without its non-spacing marks and apostrophes,
// case-folded, the plain Latin letters spelled out.
std::string FoldUnicode(std::string_view text);

}  // namespace vt
