// Where the windows appear.
#pragma once

#include <QtWidgets/QWidget>

namespace vt {

// Centred on its screen by its present size, never off its top or left edge.
void CentreOnScreen(QWidget& window);

}  // namespace vt
