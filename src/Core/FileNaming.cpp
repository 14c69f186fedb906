#include "Core/FileNaming.h"

#include "Core/Settings.h"

#include <QDir>

namespace vistrel {

QString datedFileName(const QString& prefix, const QString& suffix, const QDateTime& time)
{
    return prefix + time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + suffix;
}

QString datedFileName(const QString& prefix, const QString& suffix)
{
    return datedFileName(prefix, suffix, QDateTime::currentDateTime());
}

QUrl saveLocationURL(const QString& prefix, const QString& suffix)
{
    const QString folder = settingObject(QStringLiteral("saveLocation")).toString();
    return QUrl::fromLocalFile(QDir(folder).filePath(datedFileName(prefix, suffix)));
}

} // namespace vistrel
