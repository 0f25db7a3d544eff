#include "components/NativeStacking.h"

#include <windows.h>

namespace vt {

bool RequestNativeAbove(QWindow* window, bool onTop) {
    // The size, place, activation and frame stay as they are: only the stacking changes.
    return ::SetWindowPos(reinterpret_cast<HWND>(window->winId()),
                          onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER) != 0;
}

}  // namespace vt
