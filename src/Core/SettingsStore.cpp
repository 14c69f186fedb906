/*
 * Keeps two layers of values, an INI file handled by QSettings and an in-memory map of defaults.
 * Reads try the file first and fall back to the map, while writes and removals touch the file
 * alone.
 */
#include "Core/SettingsStore.h"

#include <QStandardPaths>

namespace vistrel {

SettingsStore& SettingsStore::standard()
{
    static SettingsStore store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vistrel/Vistrel.ini"));
    return store;
}

SettingsStore::SettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::registerDefaults(const QVariantMap& defaults)
{
    // A key registered again takes the newer default, and keys missing from the new map keep
    // theirs.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        registered_.insert(it.key(), it.value());
}

QVariant SettingsStore::value(const QString& key) const
{
    // Presence decides, not content, so a stored empty text still hides the default.
    if (settings_->contains(key))
        return settings_->value(key);
    return registered_.value(key);
}

bool SettingsStore::hasUserValue(const QString& key) const
{
    return settings_->contains(key);
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
    settings_->setValue(key, value);
    // Written at once so that a crash or a second instance never loses a choice.
    settings_->sync();
}

void SettingsStore::remove(const QString& key)
{
    settings_->remove(key);
    settings_->sync();
}

QString SettingsStore::fileName() const
{
    return settings_->fileName();
}

} // namespace vistrel
