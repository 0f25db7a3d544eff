#include "components/Shell.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace vt {

bool ShellExecuteA(const QString& verb, const QString& file, int /*showCommand*/) {
    if (verb != u"open") {
        return false;
    }
    // A plain address, never a command line: nothing of it reaches a shell.
    return QDesktopServices::openUrl(QUrl(file, QUrl::StrictMode));
}

}  // namespace vt
