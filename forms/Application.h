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

// Called before the application object exists: Qt's own event loop rather than GLib's.
// GLib's writes to its wake-up descriptor once for every posted event, and every new
// widget posts one, which made restoring many clocks twice as slow. True when it chose;
// a QT_NO_GLIB the user set is left alone.
bool PreferQtEventLoop();

// For tests: sees every message box instead of the user; an empty hook restores it.
using TMessageBoxHook =
    std::function<void(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxHook(TMessageBoxHook hook);

}  // namespace vt::Application
