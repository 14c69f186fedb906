/*
 * Looks for the data folder relative to the executable, first in ../share/vistrel and then in
 * share/vistrel. The first one that is a directory is returned as a cleaned absolute path,
 * otherwise a null string.
 */
#include "Platform/Desktop/ApplicationFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vistrel {

QString applicationDataFolder(const QString& executableFolder)
{
    const QDir folder(executableFolder);
    for (const QString& candidate : { QStringLiteral("../share/vistrel"), QStringLiteral("share/vistrel") }) {
        const QFileInfo info(folder.filePath(candidate));
        if (info.isDir())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return QString();
}

QString applicationDataFolder()
{
    return applicationDataFolder(QCoreApplication::applicationDirPath());
}

} // namespace vistrel
