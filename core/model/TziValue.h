// The 44-byte "TZI" value of a zone: three little-endian 32-bit biases, then the
// standard and the daylight date as eight 16-bit members each.
#pragma once

#include <array>

#include "core/model/WinTypes.h"

namespace vt {

inline constexpr std::size_t kTziValueSize = 44;
using TTziValue = std::array<BYTE, kTziValueSize>;

TTziValue PackTziValue(const TIME_ZONE_INFORMATION& tzi);
// Copies the five pieces into `tzi` as they stand; the names are left alone.
void UnpackTziValue(const BYTE* value, TIME_ZONE_INFORMATION& tzi);

}  // namespace vt
