/*
 * Leaves signal handling untouched, so callers need no platform check.
 */
#include "app/TerminationSignals.h"

namespace vt {

void CloseOnTerminationSignals(QWidget&) {}

}  // namespace vt
