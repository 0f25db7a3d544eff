// Opening a document or web address with the desktop's default handler.
#pragma once

#include <QtCore/QString>

class QWidget;

namespace vt {

inline constexpr int SW_SHOWNORMAL = 1;

// Hands `file` to the desktop (QDesktopServices::openUrl); only the verb "open" is
// known. The answer says whether the desktop took it; callers may ignore it.
bool ShellExecuteA(const QString& verb, const QString& file, int showCommand);

// Opens a web address in the desktop's browser; where there is none, tells the user
// the address to copy rather than doing nothing.
void OpenWebAddress(QWidget* parent, const QString& address);

}  // namespace vt
