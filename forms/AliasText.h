// A clock's alias as the user reads it and as the settings file keeps it.
#pragma once

#include <QtCore/QString>

namespace vt {

// The default alias of a new clock, in the user's language. The settings file keeps it
// in English, so the file reads the same whatever the language.
QString LocalTimeAlias();
// What the settings file keeps for an alias, and what a kept alias shows.
QString AliasToSave(const QString& alias);
QString AliasToShow(const QString& saved);

}  // namespace vt
