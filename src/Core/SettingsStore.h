#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace vistrel {

// The per-user key/value store: the user's own values in an INI file under the XDG config
// folder, over an in-memory layer of registered defaults that is never written to disk. A key
// the user has set shadows its registered value; removing it shows the registered one again.
// Used on the GUI thread only.
class SettingsStore {
public:
    // The application's store (~/.config/Vistrel/Vistrel.ini).
    static SettingsStore& standard();

    // A store over the given INI file, for tests and tools.
    explicit SettingsStore(const QString& iniPath);
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void registerDefaults(const QVariantMap& defaults);
    const QVariantMap& registeredDefaults() const { return registered_; }

    // The user's value, else the registered one, else an invalid QVariant.
    QVariant value(const QString& key) const;
    // True when the user has a value of their own for the key.
    bool hasUserValue(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    QString fileName() const;

private:
    std::unique_ptr<QSettings> settings_;
    QVariantMap registered_;
};

} // namespace vistrel
