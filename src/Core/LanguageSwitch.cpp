/*
 * Turns the chosen language index into stored language keys, and at the next start turns those
 * keys into installed translators. The two halves meet only in the settings: applyLanguageIndex()
 * writes "AppleLanguages" and "AppleLocale", and installStoredLanguage() reads them back. The
 * stored tags are matched against the shipped translations in order of preference. With no stored
 * languages the system's list takes their place.
 */
#include "Core/LanguageSwitch.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/Settings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace vistrel {

namespace {

// English is appended as the fallback in the second list, except for English itself, which would
// then appear twice.
LanguageRow row(const char* language, const char* locale)
{
    const QString code = QString::fromLatin1(language);
    QStringList ns { code };
    if (code != QLatin1String("en"))
        ns << QStringLiteral("en");
    return LanguageRow { QStringList { code }, ns, QString::fromLatin1(locale) };
}

const std::array<LanguageRow, kLanguageCount>& languageTable()
{
    // The position is the stored index, so reordering rows changes the meaning of saved settings.
    // Index 7 gives "zh-Hant-TW", then the same followed by "en", then "zh-Hant_TW".
    static const std::array<LanguageRow, kLanguageCount> table {
        LanguageRow {},
        row("en", "en"),
        row("de", "de"),
        row("fr", "fr"),
        row("es", "es"),
        row("ja", "ja"),
        row("zh-Hans", "zh-Hans_CN"),
        row("zh-Hant-TW", "zh-Hant_TW"),
        row("ru", "ru_RU"),
        row("ko", "ko_KR"),
        row("it", "it_IT"),
    };
    return table;
}

// The shipped translations, and the language tags that lead to them.
struct Translation {
    const char* name;
    // Unused places are null, which the search has to skip.
    std::array<const char*, 4> tags;
    // Qt's own translation of its dialogs and key names: "qtbase_<qtName>.qm".
    const char* qtName;
};

// The first match wins, so the traditional Chinese entry must stand before the simplified one: its
// bare "zh" tag also matches "zh-tw" and "zh-hant".
constexpr std::array kTranslations {
    Translation { "de", { "de" }, "de" },
    Translation { "fr", { "fr" }, "fr" },
    Translation { "es", { "es" }, "es" },
    Translation { "ja", { "ja" }, "ja" },
    Translation { "zh-Hant-TW", { "zh-hant", "zh-tw", "zh-hk", "zh-mo" }, "zh_TW" },
    Translation { "zh-Hans", { "zh-hans", "zh-cn", "zh-sg", "zh" }, "zh_CN" },
    Translation { "ru", { "ru" }, "ru" },
    Translation { "ko", { "ko" }, "ko" },
    Translation { "it", { "it" }, "it" },
};

// The colour, file and font dialogs speak the interface's language too. Without the package
// that holds Qt's translations they stay English.
void installQtTranslation(QCoreApplication& app, const QString& name)
{
    for (const Translation& translation : kTranslations) {
        if (name != QLatin1String(translation.name))
            continue;
        // installTranslator() takes no ownership; the application as parent keeps the translator
        // alive while it is in use.
        auto* qt = new QTranslator(&app);
        if (qt->load(QStringLiteral("qtbase_%1").arg(QLatin1String(translation.qtName)),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return;
    }
}

// Expects lower-case tags with hyphens. The hyphen in the prefix lets "de-at" match "de" but not a
// longer code such as "den".
bool hasTag(const QString& language, const char* tag)
{
    const QString prefix = QString::fromLatin1(tag);
    return language == prefix || language.startsWith(prefix + QLatin1Char('-'));
}

} // namespace

LanguageRow languageRow(qint64 index)
{
    if (index < 0 || index >= kLanguageCount)
        return languageTable()[0];
    return languageTable()[static_cast<size_t>(index)];
}

void applyLanguageIndex()
{
    const qint64 index = settingInteger(QStringLiteral("languageIndex"));
    qCInfo(lcCore, "ChangeDefaultLanguage, langIndex = (%lld)", static_cast<long long>(index));
    const LanguageRow entry = languageRow(index);
    // An empty entry removes its key, so choosing row 0 clears an earlier choice instead of
    // leaving it in force.
    auto store = [](const char* key, const auto& value) {
        if (value)
            setSettingObject(QString::fromLatin1(key), *value);
        else
            removeSetting(QString::fromLatin1(key));
    };
    store("AppleLanguages", entry.appleLanguages);
    store("NSLanguages", entry.nsLanguages);
    store("AppleLocale", entry.appleLocale);
}

std::optional<QString> translationForLanguages(const QStringList& preferredLanguages)
{
    for (const QString& preferred : preferredLanguages) {
        QString language = preferred.toLower();
        // Locale names may use underscores: "zh_TW" becomes "zh-tw" and finds the traditional
        // Chinese entry.
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
        // Tested inside the loop so that the order of preference counts: "en, de" stays English,
        // while "pt, de" passes over "pt" and gives "de".
        if (hasTag(language, "en"))
            return std::nullopt;
        for (const Translation& translation : kTranslations) {
            for (const char* tag : translation.tags) {
                if (tag && hasTag(language, tag))
                    return QString::fromLatin1(translation.name);
            }
        }
    }
    return std::nullopt;
}

void installEnglishPlurals(QCoreApplication& app)
{
    auto* english = new QTranslator(&app);
    if (english->load(QStringLiteral(":/translations/vistrel_en.qm")))
        QCoreApplication::installTranslator(english);
    else
        delete english;
}

std::optional<QString> installStoredLanguage(QCoreApplication& app)
{
    const QStringList stored = settingObject(QStringLiteral("AppleLanguages")).toStringList();
    const QString locale = settingObject(QStringLiteral("AppleLocale")).toString();
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(locale));

    const QStringList preferred = stored.isEmpty() ? QLocale::system().uiLanguages() : stored;
    const std::optional<QString> name = translationForLanguages(preferred);
    // No name means English or no shipped match; both show the source texts and need just the
    // plural forms.
    if (!name) {
        installEnglishPlurals(app);
        return std::nullopt;
    }
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/translations/vistrel_%1.qm").arg(*name))) {
        qWarning().noquote() << "no translation" << *name;
        delete translator;
        // Returning here also skips Qt's own translation, so its dialogs are not translated when
        // the interface is not.
        return std::nullopt;
    }
    QCoreApplication::installTranslator(translator);
    installQtTranslation(app, *name);
    return name;
}

} // namespace vistrel
