#pragma once

#include <QString>

namespace vistrel {

// The application's read-only data (language files and the like): the first existing of
// "<executable's folder>/../share/vistrel" (installed) and "<executable's folder>/share/vistrel"
// (the build tree). Found from where the program runs, never from a path of the build machine.
// Empty when neither exists. Needs the application object.
QString applicationDataFolder();
// The same search from a given executable folder.
QString applicationDataFolder(const QString& executableFolder);

} // namespace vistrel
