#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace vistrel {

// One row of the interface-language table, indexed by the "languageIndex" setting. Row 0
// has no entries: the system decides.
struct LanguageRow {
    std::optional<QStringList> appleLanguages;
    std::optional<QStringList> nsLanguages;
    std::optional<QString> appleLocale;
};

constexpr int kLanguageCount = 11;

// Row 0 for an index outside the table.
LanguageRow languageRow(qint64 index);

// Reads "languageIndex" and stores the row's "AppleLanguages", "NSLanguages" and "AppleLocale"
// (removing the keys the row leaves empty). Takes effect at the next start.
void applyLanguageIndex();

// The translation shipped for the first of the preferred languages that has one ("de",
// "zh-Hans", ...), or nothing when that language is English or none is shipped.
std::optional<QString> translationForLanguages(const QStringList& preferredLanguages);

// Installs the translator and default locale named by the stored language keys, or the
// system's when none are stored. Called once at startup after the settings are registered.
// Returns the translation installed, if any.
std::optional<QString> installStoredLanguage(QCoreApplication& app);

// English is the source language; only its plural forms ("1 minute", "2 minutes") come from a
// translation. installStoredLanguage() installs it when the language is English.
void installEnglishPlurals(QCoreApplication& app);

} // namespace vistrel
