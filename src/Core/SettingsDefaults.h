#pragma once

#include <QString>
#include <QVariantMap>

namespace vistrel {

// The 15 registered keys with their stored default values, in registration order of the
// table; the default save folder is computed anew on each call.
QVariantMap defaultSettings();

// Registers defaultSettings() with the standard store and logs the stored language keys.
// Called first thing at process start, before any window exists.
void registerDefaultSettings();

// The documents folder with the bundle name appended, or "/User/Shared/<bundle name>" when
// there is no documents folder.
QString defaultSaveFolder(const QString& documentsFolder, const QString& bundleName);

// The application's bundle name ("Vistrel").
QString bundleName();

} // namespace vistrel
