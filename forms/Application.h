// The application object's services the main window relies on.
#pragma once

#include <QtCore/QString>
#include <functional>

namespace vt::Application {

inline constexpr unsigned MB_ICONERROR = 0x10;

// A modal message box owned by the application; returns when it is dismissed.
void MessageBox(const QString& text, const QString& caption, unsigned flags);
// Posts a quit request: the message loop ends when it takes it. Windows are not asked
// to close, so nothing of theirs is saved.
void Terminate();

// For tests: sees every message box instead of the user; an empty hook restores it.
using TMessageBoxHook =
    std::function<void(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxHook(TMessageBoxHook hook);

}  // namespace vt::Application
