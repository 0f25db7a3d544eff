// Where the window system tells nothing of other windows: a drag lines up with the
// screens' edges alone.
#include "components/OtherWindows.h"

namespace vt {

std::vector<QRect> OtherWindowFrames(const QWindow*) {
    return {};
}

}  // namespace vt
