// What the dialogs share for the user's language: Qt's words for the standard
// buttons, and the right-to-left layout of forms placed by coordinates.
#pragma once

#include <QtWidgets/QDialogButtonBox>

namespace vt {

// "OK", "Cancel" as Qt's own translations give them ("Abbrechen"), so that the
// buttons read as every other dialog of the desktop.
QString StandardButtonText(QDialogButtonBox::StandardButton button);

// Text that reads left to right whatever surrounds it (a path, a zone's name) inside a
// translated sentence: isolated, so a right-to-left sentence does not move its slashes.
QString LeftToRight(const QString& text);

// Lays the dialog out in the application's direction: under a right-to-left language
// every child placed by coordinates moves to the mirrored place.
void MirrorForLayoutDirection(QWidget& dialog);

}  // namespace vt
