/*
 * Builds the names and paths that files are saved under. A save path comes from one chain: the
 * stored folder, joined with a dated name, then passed through a search for a free name that tests
 * paths without creating anything. saveLocationURL() takes the stored folder as it is, so
 * resetUnusableSaveLocation() has to run before it.
 */
#include "Core/FileNaming.h"

#include "Core/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vistrel {

QString datedFileName(const QString& prefix, const QString& suffix, const QDateTime& time)
{
    return prefix + time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + suffix;
}

QString datedFileName(const QString& prefix, const QString& suffix)
{
    return datedFileName(prefix, suffix, QDateTime::currentDateTime());
}

QString unusedFilePath(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so links are tested separately and
    // count as taken.
    if (!info.exists() && !info.isSymLink())
        return path;
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot splits: "a.tar.gz" becomes "a.tar-2.gz". A leading dot starts no
    // extension, so ".notes" becomes ".notes-2".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QDir folder = info.dir();
    for (int number = 2;; ++number) {
        const QString candidate = folder.filePath(QStringLiteral("%1-%2%3").arg(stem).arg(number).arg(extension));
        const QFileInfo candidateInfo(candidate);
        if (!candidateInfo.exists() && !candidateInfo.isSymLink())
            return candidate;
    }
}

std::optional<QString> resetUnusableSaveLocation()
{
    const QString key = QStringLiteral("saveLocation");
    const QString folder = settingObject(key).toString();
    // Longer than the system's path limit cannot be opened.
    constexpr qsizetype kMaxPathLength = 4095;
    const bool usable = !folder.isEmpty() && QDir::isAbsolutePath(folder) && folder.size() <= kMaxPathLength
        && std::none_of(
            folder.cbegin(), folder.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (usable)
        return std::nullopt;
    removeSetting(key);
    // Holds a value even when the removed setting was empty, unlike the nullopt for a usable
    // folder.
    return folder;
}

QUrl saveLocationURL(const QString& prefix, const QString& suffix)
{
    const QString folder = settingObject(QStringLiteral("saveLocation")).toString();
    return QUrl::fromLocalFile(unusedFilePath(QDir(folder).filePath(datedFileName(prefix, suffix))));
}

QString folderDisplayName(const QString& folderPath)
{
    const QString folder = QDir::cleanPath(folderPath);
    const QString home = QDir::cleanPath(QDir::homePath());
    if (home != QLatin1String("/")) {
        if (folder == home)
            return QStringLiteral("~");
        // The added slash keeps a sibling such as "/home/user2" from being shortened when home is
        // "/home/user".
        if (folder.startsWith(home + QLatin1Char('/')))
            return QDir::toNativeSeparators(QStringLiteral("~") + folder.mid(home.size()));
    }
    return QDir::toNativeSeparators(folder);
}

} // namespace vistrel
