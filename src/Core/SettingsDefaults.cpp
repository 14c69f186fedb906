/*
 * Builds the table of default settings and lays it beneath the user's own values in the standard
 * store. Colours and fonts are written with the same encoders as saved ones, so the getters decode
 * both alike. The save folder ends in the application name, so that name has to be set before the
 * table is built.
 */
#include "Core/SettingsDefaults.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/Settings.h"
#include "Core/SettingsStore.h"
#include "Core/StoredColor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QStandardPaths>

namespace vistrel {

namespace {
QString deviceRgb(double r, double g, double b, double a)
{
    return StoredColor::deviceRgb(QColor::fromRgbF(r, g, b, a)).encode();
}

// The result of named() is dereferenced unchecked, so this name must stay in the colour table of
// StoredColor.cpp.
QString windowBackground()
{
    return StoredColor::named(QStringLiteral("windowBackgroundColor"))->encode();
}
} // namespace

QString bundleName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Vistrel") : name;
}

// A documents folder of "/docs" and the bundle "Vistrel" give "/docs/Vistrel".
QString defaultSaveFolder(const QString& documentsFolder, const QString& bundle)
{
    if (documentsFolder.isEmpty())
        return QStringLiteral("/User/Shared/%1").arg(bundle);
    return QDir(documentsFolder).filePath(bundle);
}

QVariantMap defaultSettings()
{
    const QString bundle = bundleName();
    // writableLocation() returns an empty string when it cannot determine the folder, which
    // selects the shared folder.
    const QString saveFolder
        = defaultSaveFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), bundle);
    QFont textFont(QStringLiteral("Helvetica"));
    textFont.setPointSizeF(72.0);

    // Numeric defaults should lie within their SettingRanges rows, because the getters clamp them
    // too; "strokeWidth" 8 lies within 0 to 64. Divisions by 255 turn 8-bit colour components into
    // the 0 to 1 scale.
    return QVariantMap {
        { QStringLiteral("fillColor"), deviceRgb(0, 0, 1, 0.8) },
        { QStringLiteral("strokeColor"), deviceRgb(1, 0, 0, 1) },
        { QStringLiteral("strokeWidth"), 8.0 },
        { QStringLiteral("textFont"), encodeFont(textFont) },
        { QStringLiteral("videoQuality"), 0 },
        { QStringLiteral("videoFlicker"), 0 },
        { QStringLiteral("languageIndex"), 0 },
        { QStringLiteral("saveLocation"), saveFolder },
        { QStringLiteral("backgroundColor"), windowBackground() },
        { QStringLiteral("selectedButtonColor"), deviceRgb(164 / 255.0, 205 / 255.0, 1, 1) },
        { QStringLiteral("pushInButtonColor"), deviceRgb(48 / 255.0, 131 / 255.0, 251 / 255.0, 1) },
        { QStringLiteral("horverBorderColor"), deviceRgb(0, 0, 0, 1) },
        { QStringLiteral("appToolbarColor"), windowBackground() },
        { QStringLiteral("appToolbarAlpha"), 1.0 },
        { QStringLiteral("ocrLanguage"), QStringLiteral("English") },
        { QStringLiteral("scannerFindPageEdges"), true },
    };
}

void registerDefaultSettings()
{
    // The reads below go through the same store. Their keys are not in the table, so they log as
    // empty unless the settings file or another registration supplies them.
    SettingsStore::standard().registerDefaults(defaultSettings());
    qCInfo(lcCore).noquote() << "AppleLanguages =" << settingObject(QStringLiteral("AppleLanguages")).toStringList();
    qCInfo(lcCore).noquote() << "NSLanguages    =" << settingObject(QStringLiteral("NSLanguages")).toStringList();
    qCInfo(lcCore).noquote() << "AppleLocale    =" << settingObject(QStringLiteral("AppleLocale")).toString();
}

} // namespace vistrel
