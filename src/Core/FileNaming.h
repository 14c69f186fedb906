#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace vistrel {

// prefix + local time as "yyyy-MM-dd-HHmmss" + suffix.
QString datedFileName(const QString& prefix = QString(), const QString& suffix = QString());
QString datedFileName(const QString& prefix, const QString& suffix, const QDateTime& time);

// path itself when nothing is there; otherwise the first of name-2.ext, name-3.ext, … that is
// free, so that a save never replaces an earlier file (two snapshots in one second, say).
QString unusedFilePath(const QString& path);

// When the stored "saveLocation" is no folder path a save could go to (empty, relative, with
// control characters, too long), removes it so that the default folder is used again, and
// returns the value removed.
std::optional<QString> resetUnusableSaveLocation();

// A file URL in the folder named by the "saveLocation" setting, named datedFileName(prefix,
// suffix), or with "-2", "-3", … before the suffix when that name is taken.
QUrl saveLocationURL(const QString& prefix = QString(), const QString& suffix = QString());

// The folder as a person reads it: native separators, the home folder as "~".
QString folderDisplayName(const QString& folderPath);

} // namespace vistrel
