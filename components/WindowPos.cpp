#include "components/WindowPos.h"

#include <QtGui/QExposeEvent>
#include <QtWidgets/QWidget>

#include "components/NativeStacking.h"

namespace vt {

namespace {

TSetWindowPosHook hook;

void ApplyStaysOnTop(QWindow* window, bool onTop) {
    const Qt::WindowFlags flags = onTop ? window->flags() | Qt::WindowStaysOnTopHint
                                        : window->flags() & ~Qt::WindowStaysOnTopHint;
    // Only the stacking changes: on X11 the window manager's state, on Windows the
    // window's place in the Z order. Qt's own way, QWindow::setFlags, also rewrites the
    // window's type and decoration hints, after which some X11 window managers report
    // the window at 0,0 and the next resize puts it there. QWidget::setWindowFlags would
    // even destroy and re-create the window.
    if (!RequestNativeAbove(window, onTop)) {
        window->setFlags(flags);
    }
    // Keep the widget's own record of its flags in step, without re-creating it.
    if (QWidget* widget = QWidget::find(window->winId())) {
        widget->overrideWindowFlags(flags);
    }
}

// A window that is not on screen yet gets the request once it is: on X11 Qt writes the
// window's state afresh when it maps it, and its own way of changing the flag before
// that re-creates the native window, leaving the widget with a stale window id.
class PendingStacking : public QObject {
    Q_OBJECT

public:
    PendingStacking(QWindow* window, bool onTop) : QObject(window), FWindow(window), FOnTop(onTop) {
        window->installEventFilter(this);
    }
    void Set(bool onTop) { FOnTop = onTop; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && FWindow->isExposed()) {
            FWindow->removeEventFilter(this);
            ApplyStaysOnTop(FWindow, FOnTop);
            deleteLater();
        }
        return false;
    }

private:
    QWindow* FWindow;
    bool FOnTop;
};

}  // namespace

void SetWindowPosHook(TSetWindowPosHook newHook) {
    hook = std::move(newHook);
}

bool SetWindowPos(HWND window, HWND insertAfter, int, int, int, int, UINT swpFlags) {
    if (hook) {
        hook(window, insertAfter, swpFlags);
        return true;
    }
    if (window == nullptr || (insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST)) {
        return false;
    }
    const bool onTop = insertAfter == HWND_TOPMOST;
    if (window->isExposed()) {
        ApplyStaysOnTop(window, onTop);
    } else if (auto* pending = window->findChild<PendingStacking*>()) {
        pending->Set(onTop);
    } else {
        new PendingStacking(window, onTop);
    }
    return true;
}

}  // namespace vt

#include "WindowPos.moc"
