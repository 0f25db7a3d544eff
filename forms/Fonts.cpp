/*
 * Each font names its families in order of preference, with a style hint to guide the choice when
 * none is installed.
 */
#include "forms/Fonts.h"

#include <QtCore/QStringList>

namespace vt {

QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // 8 points at 96 dots per inch: 8 * 96 / 72 = 10.67, rounded to 11.
    font.setPixelSize(11);
    return font;
}

QFont SerifFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace vt
