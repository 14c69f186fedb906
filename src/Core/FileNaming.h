#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace vistrel {

// prefix + local time as "yyyy-MM-dd-HHmmss" + suffix.
QString datedFileName(const QString& prefix = QString(), const QString& suffix = QString());
QString datedFileName(const QString& prefix, const QString& suffix, const QDateTime& time);

// A file URL in the folder named by the "saveLocation" setting, named datedFileName(prefix, suffix).
QUrl saveLocationURL(const QString& prefix = QString(), const QString& suffix = QString());

} // namespace vistrel
