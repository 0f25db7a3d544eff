#include "forms/DialogText.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QStyle>
#include <algorithm>

namespace vt {

QString StandardButtonText(QDialogButtonBox::StandardButton button) {
    // The words and context Qt's dialogs use, so that Qt's translations apply; the
    // program's own translations carry them too, for a system without Qt's.
    return button == QDialogButtonBox::Cancel
               ? QCoreApplication::translate("QPlatformTheme", "Cancel")
               : QCoreApplication::translate("QPlatformTheme", "OK");
}

int ButtonWidth(const QPushButton& button) {
    // As the common style sizes a push button, without the least width some styles add.
    const QStyle& style = *button.style();
    int width = button.fontMetrics().horizontalAdvance(button.text()) +
                style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    if (button.autoDefault() || button.isDefault()) {
        width += 2 * style.pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, &button);
    }
    return width;
}

int InkWidth(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    int widest = 0;
    for (const QString& line : QString(label.text()).remove(u'\r').split(u'\n')) {
        widest =
            std::max({widest, metrics.horizontalAdvance(line), metrics.boundingRect(line).width()});
    }
    const QMargins margins = label.contentsMargins();
    return widest + margins.left() + margins.right() + 2 * label.margin();
}

int LabelWidth(const QLabel& label, int least) {
    return std::max(least, InkWidth(label) + 4);
}

QString LeftToRight(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);  // LEFT-TO-RIGHT ISOLATE ... POP
}

QString NameInSentence(const QString& name) {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? LeftToRight(name) : name;
}

QString Isolated(const QString& text) {
    return QChar(0x2068) + text + QChar(0x2069);  // FIRST STRONG ISOLATE ... POP
}

}  // namespace vt
