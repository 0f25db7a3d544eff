#include "TopMost.h"

#include <stdexcept>

namespace vt {

namespace {
QWidget* RequireWindow(QWidget* owner) {
    if (owner == nullptr || !owner->isWindow()) {
        throw std::invalid_argument("TTopMost needs a window as its owner");
    }
    return owner;
}
}  // namespace

TTopMost::TTopMost(QWidget* owner) : QObject(RequireWindow(owner)) {
    owner->winId();  // makes the native window now, as asking for a handle does
    FWnd = owner->windowHandle();
}

void TTopMost::SetTopMost(bool value) {
    if (value == FTopMost) {
        return;
    }
    FTopMost = value;
    ApplyTopMost();
}

void TTopMost::ApplyTopMost() {
    const HWND insertAfter = DesignMode || !FTopMost ? HWND_NOTOPMOST : HWND_TOPMOST;
    SetWindowPos(FWnd, insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace vt
