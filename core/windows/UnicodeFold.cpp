// Folding with the system's own Unicode tables: NormalizeString for the decomposition,
// GetStringTypeW for the marks and LCMapStringEx for the case, so the Windows build
// needs no ICU beside it.
#include <algorithm>
#include <iterator>
#include <vector>

#include "core/search/UnicodeFold.h"
#include "core/windows/Win32.h"

namespace vt {

namespace {

std::wstring Decomposed(const std::wstring& text) {
    int size =
        NormalizeString(NormalizationKD, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // The estimate may fall short: the call says so, with a better one.
    for (int attempt = 0; attempt < 4 && size > 0; ++attempt) {
        std::wstring out(static_cast<std::size_t>(size), L'\0');
        const int made = NormalizeString(NormalizationKD, text.data(),
                                         static_cast<int>(text.size()), out.data(), size);
        if (made > 0) {
            out.resize(static_cast<std::size_t>(made));
            return out;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
            break;
        }
        size = -made;
    }
    return text;  // not normalizable (an unpaired surrogate): compared as it is
}

std::wstring LowerCase(const std::wstring& text) {
    const int size = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(),
                                   static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr, 0);
    if (size <= 0) {
        return text;
    }
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(),
                  static_cast<int>(text.size()), out.data(), size, nullptr, nullptr, 0);
    return out;
}

}  // namespace

std::string FoldUnicode(std::string_view text) {
    const std::wstring decomposed = Decomposed(win32::Wide(text));
    std::vector<WORD> types(decomposed.size());
    if (!decomposed.empty() && !GetStringTypeW(CT_CTYPE3, decomposed.data(),
                                               static_cast<int>(decomposed.size()), types.data())) {
        std::fill(types.begin(), types.end(), WORD{0});
    }
    std::wstring plain;
    plain.reserve(decomposed.size());
    for (std::size_t i = 0; i < decomposed.size(); ++i) {
        const wchar_t c = decomposed[i];
        if ((types[i] & C3_NONSPACING) != 0 || IsApostrophe(static_cast<char32_t>(c))) {
            continue;
        }
        const auto* spelled =
            std::find_if(std::begin(kPlainLatin), std::end(kPlainLatin),
                         [c](const auto& entry) { return static_cast<wchar_t>(entry.first) == c; });
        if (spelled != std::end(kPlainLatin)) {
            for (const char16_t* letter = spelled->second; *letter != 0; ++letter) {
                plain += static_cast<wchar_t>(*letter);
            }
        } else {
            plain += c;
        }
    }
    return win32::Utf8(LowerCase(plain));
}

}  // namespace vt
