// The table of places built into the program, which the zone search finds zones by.
#pragma once

#include <memory>

#include "core/search/PlaceTable.h"

namespace vt {

// Read afresh at each call (a few megabytes unpacked): callers keep it only while the
// zone dialog needs it. An empty table if the resource cannot be read.
std::shared_ptr<const TPlaceTable> ReadPlaceTable();

// Returns to the system what the program freed, such as a table let go.
void GiveBackFreedMemory();

// Keeps what the zone dialog's search uses from staying with the C library once it
// goes: a block of the table's size goes back to the system the moment it is freed,
// and the threads that make the search share the program's heap. Once, at start,
// before any thread.
void KeepHeapCompact();

}  // namespace vt
