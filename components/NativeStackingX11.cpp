/*
 * Hands the request to the X11 window manager and returns its answer unchanged.
 */
#include "components/NativeStacking.h"

#include "components/X11Window.h"

namespace vt {

bool RequestNativeAbove(QWindow* window, bool onTop) {
    return RequestNetWmAbove(window, onTop);
}

}  // namespace vt
