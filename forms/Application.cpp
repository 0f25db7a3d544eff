#include "forms/Application.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QThread>
#include <QtWidgets/QMessageBox>

namespace vt::Application {

namespace {
TMessageBoxHook hook;
}  // namespace

void SetMessageBoxHook(TMessageBoxHook newHook) {
    hook = std::move(newHook);
}

void MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    if (hook) {
        hook(text, caption, flags);
        return;
    }
    const QMessageBox::Icon icon = (flags & MB_ICONWARNING) == MB_ICONWARNING ? QMessageBox::Warning
                                   : (flags & MB_ICONERROR) != 0 ? QMessageBox::Critical
                                                                 : QMessageBox::NoIcon;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

void Terminate() {
    // exit() rather than quit(): the loop just ends, no window gets a close request.
    // Only a running loop is ended: exit() outside one would leave Qt's "quit now" mark
    // behind, and every later modal loop would return at once.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (QThread::currentThread()->loopLevel() > 0) {
                QCoreApplication::exit(0);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace vt::Application
