#include "WindowPos.h"

#include <QtGui/QExposeEvent>
#include <QtWidgets/QWidget>

namespace vt {

namespace {

TSetWindowPosHook hook;

void ApplyStaysOnTop(QWindow* window, bool onTop) {
    const Qt::WindowFlags flags = onTop ? window->flags() | Qt::WindowStaysOnTopHint
                                        : window->flags() & ~Qt::WindowStaysOnTopHint;
    // QWindow::setFlags hands the change to the existing native window (on X11 a
    // _NET_WM_STATE request to the window manager); QWidget::setWindowFlags would
    // destroy and re-create it.
    window->setFlags(flags);
    // Keep the widget's own record of its flags in step, without re-creating it.
    if (QWidget* widget = QWidget::find(window->winId())) {
        widget->overrideWindowFlags(flags);
    }
}

// Qt's X11 backend re-creates a window whose stay-on-top flag changed before it was
// first mapped, leaving the widget with a stale window id. So a window that is not on
// screen yet gets the request once it is, which the window manager takes as a change
// of state of the same window.
class PendingStacking : public QObject {
public:
    PendingStacking(QWindow* window, bool onTop) : QObject(window), window_(window), onTop_(onTop) {
        window->installEventFilter(this);
    }
    void Set(bool onTop) { onTop_ = onTop; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            ApplyStaysOnTop(window_, onTop_);
            deleteLater();
        }
        return false;
    }

private:
    QWindow* window_;
    bool onTop_;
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
