// The fonts of the stored layouts, mapped to what a Linux desktop has: metric
// equivalents of the Windows fonts where installed, else the usual families.
#pragma once

#include <QtGui/QFont>

namespace vt {

// "MS Sans Serif", 8 points: the windows' own font.
QFont WindowFont();
// "Times New Roman" at the given pixel height.
QFont SerifFont(int pixelSize, bool bold);

}  // namespace vt
