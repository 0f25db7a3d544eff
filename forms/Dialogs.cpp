// Commands that open a dialog.
#include "Main.h"

namespace vt {

void TClockForm::SelectTZItemClick(QObject*) {}

void TClockForm::AboutItemClick(QObject*) {}

}  // namespace vt
