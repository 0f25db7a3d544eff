// Starting the clock when the user logs in: an XDG autostart entry on Linux
// ($XDG_CONFIG_HOME/autostart/vtclock.desktop), a shortcut in the per-user Startup
// folder on Windows. Either starts the program that made it, which finds the same
// settings file.
#pragma once

#include <QtCore/QString>

namespace vt {

// Where the entry is, for this user.
QString AutostartPath();
// Whether there is one: the user may have removed it by hand.
bool AutostartEnabled();
// Writes the entry for `program` (default: this program), or removes it; false when
// that failed.
bool SetAutostart(bool enabled, const QString& program = {});
// What an entry's Exec line says for `program`: quoted as desktop entries quote.
QString AutostartExec(const QString& program);

}  // namespace vt
