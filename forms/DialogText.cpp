#include "forms/DialogText.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFrame>

namespace vt {

QString StandardButtonText(QDialogButtonBox::StandardButton button) {
    // The words and context Qt's dialogs use, so that Qt's translations apply; the
    // program's own translations carry them too, for a system without Qt's.
    return button == QDialogButtonBox::Cancel
               ? QCoreApplication::translate("QPlatformTheme", "Cancel")
               : QCoreApplication::translate("QPlatformTheme", "OK");
}

void MirrorForLayoutDirection(QWidget& dialog) {
    // A dialog owned by the clock window would take the window's direction, which
    // stays left to right.
    dialog.setLayoutDirection(QGuiApplication::layoutDirection());
    if (dialog.layoutDirection() != Qt::RightToLeft) {
        return;
    }
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            const QRect at = child->geometry();
            child->move(dialog.width() - at.x() - at.width(), at.y());
            if (child->metaObject() == &QFrame::staticMetaObject) {
                MirrorForLayoutDirection(*child);  // a plain panel's own controls
            }
        }
    }
}

QString LeftToRight(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);  // LEFT-TO-RIGHT ISOLATE ... POP
}

}  // namespace vt
