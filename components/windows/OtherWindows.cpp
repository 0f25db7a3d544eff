#include "components/OtherWindows.h"

#include <dwmapi.h>
#include <windows.h>

namespace vt {

namespace {

struct TSeen {
    HWND own;
    std::vector<QRect> frames;
};

// Windows on another virtual desktop, and store apps not running, are "cloaked":
// visible to the system, not on the screen.
bool Cloaked(HWND window) {
    DWORD cloaked = 0;
    return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) &&
           cloaked != 0;
}

// The frame as it is drawn: without the invisible borders a window has to be resized
// by, which GetWindowRect counts.
RECT DrawnFrame(HWND window) {
    RECT frame{};
    if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame))) {
        GetWindowRect(window, &frame);
    }
    return frame;
}

BOOL CALLBACK Look(HWND window, LPARAM seen) {
    auto& into = *reinterpret_cast<TSeen*>(seen);
    if (window == into.own || !IsWindowVisible(window) || IsIconic(window) || Cloaked(window)) {
        return TRUE;
    }
    const RECT frame = DrawnFrame(window);
    if (frame.right > frame.left && frame.bottom > frame.top) {
        into.frames.push_back(FromDevicePixels(
            QRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top)));
    }
    return TRUE;
}

}  // namespace

std::vector<QRect> OtherWindowFrames(const QWindow* own) {
    TSeen seen{own != nullptr ? reinterpret_cast<HWND>(own->winId()) : nullptr, {}};
    EnumWindows(Look, reinterpret_cast<LPARAM>(&seen));
    return seen.frames;
}

}  // namespace vt
