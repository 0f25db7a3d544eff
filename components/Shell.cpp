#include "components/Shell.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QMessageBox>

namespace vt {

bool ShellExecuteA(const QString& verb, const QString& file, int /*showCommand*/) {
    if (verb != u"open") {
        return false;
    }
    // A plain address, never a command line: nothing of it reaches a shell.
    return QDesktopServices::openUrl(QUrl(file, QUrl::StrictMode));
}

void OpenWebAddress(QWidget* parent, const QString& address) {
    if (ShellExecuteA(QStringLiteral("open"), address, SW_SHOWNORMAL) || address.isEmpty()) {
        return;  // opened, or nothing to tell
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vantri.Clock"),
                    QCoreApplication::translate("vt::Shell",
                                                "No web browser could be started. The address "
                                                "is:\n\n%1")
                        .arg(address),
                    QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

}  // namespace vt
