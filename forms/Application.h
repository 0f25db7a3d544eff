// The application object's services the main window relies on.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>

namespace vt::Application {

inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONWARNING = 0x30;

// A modal message box over `owner` (shown above it and centred on it; owned by the
// application when null); returns when it is dismissed, or when its owner closes.
void MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags);
// Posts a quit request: the message loop ends when it takes it. Windows are not asked
// to close, so nothing of theirs is saved.
void Terminate();

// For tests: sees every message box instead of the user; an empty hook restores it.
using TMessageBoxHook =
    std::function<void(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxHook(TMessageBoxHook hook);

}  // namespace vt::Application
