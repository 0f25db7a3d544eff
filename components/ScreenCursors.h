// The screen's cursor table: numbered cursors a control can name, and loading a
// cursor picture carried with the program.
#pragma once

#include <QtGui/QCursor>
#include <optional>

namespace vt {

using HCURSOR = std::optional<QCursor>;  // nullopt: no cursor

// Loads a cursor carried with the program by its resource name; its hot spot is the
// one recorded in the picture. nullopt when there is no such cursor.
HCURSOR LoadCursorA(const char* name);

namespace ScreenCursors {
// Registers `cursor` under `number`, replacing what it held; nullopt only removes it.
void Set(int number, const HCURSOR& cursor);
// The cursor registered under `number`, else the default arrow.
QCursor Get(int number);
}  // namespace ScreenCursors

}  // namespace vt
