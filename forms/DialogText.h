// What the dialogs share for the user's language: Qt's words for the standard
// buttons, left-to-right text inside right-to-left sentences, and room for the words.
#pragma once

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace vt {

// "OK", "Cancel" as Qt's own translations give them ("Abbrechen"), so that the
// buttons read as every other dialog of the desktop.
QString StandardButtonText(QDialogButtonBox::StandardButton button);

// Text that reads left to right whatever surrounds it (a path, a zone's name) inside a
// translated sentence: isolated, so a right-to-left sentence does not move its slashes.
QString LeftToRight(const QString& text);
// A name (the product's, the maker's) inside a translated sentence: isolated left to
// right where the application reads right to left, as it is elsewhere.
QString NameInSentence(const QString& name);
// Text the user wrote, isolated the same way but in its own direction.
QString Isolated(const QString& text);

// The width a button needs for its text with the style's margins around it.
int ButtonWidth(const QPushButton& button);
// The width a label needs for its widest line as drawn: some glyphs reach past their
// advance, which is all the label measures.
int InkWidth(const QLabel& label);
// The width a one-line label needs for its text and a little air before what follows;
// never less than `least`.
int LabelWidth(const QLabel& label, int least);

}  // namespace vt
