// Time and date pictures, written into a caller's buffer the way GetTimeFormatA and
// GetDateFormatA do it. Time letters: h hh H HH m mm s ss t tt. Date letters:
// d dd ddd dddd M MM MMM MMMM y yy yyyy. Text in single quotes is copied as it
// stands ('' gives one quote); every other character is copied too.
#pragma once

#include "core/model/LocaleData.h"
#include "core/model/WinTypes.h"

namespace vt {

inline constexpr DWORD DATE_SHORTDATE = 1;

// Both answer the count of bytes written, the terminator included, or 0 when the
// time is not a real one, the picture is missing, or the text does not fit; on 0
// the buffer is left as it was.
int GetTimeFormatA(const TLocaleData& locale, DWORD flags, const SYSTEMTIME& time,
                   const char* picture, char* buffer, int size);
// Without a picture, DATE_SHORTDATE gives the locale's short date.
int GetDateFormatA(const TLocaleData& locale, DWORD flags, const SYSTEMTIME& date,
                   const char* picture, char* buffer, int size);

}  // namespace vt
