#pragma once

#include "Core/StoredColor.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

#include <optional>

// Accessors over the application's settings store (SettingsStore::standard()). GUI thread only.
namespace vistrel {

// The stored value (the user's, else the registered one), or an invalid QVariant.
QVariant settingObject(const QString& key);
void setSettingObject(const QString& key, const QVariant& value);
// Deletes the user's value so that the registered one shows again.
void removeSetting(const QString& key);

// Colours come back with their components and colour space; a named system colour is resolved
// through the palette now. Nothing when the key is absent or its text does not decode.
std::optional<QColor> settingColor(const QString& key);
std::optional<StoredColor> settingStoredColor(const QString& key);
// An invalid QColor is ignored.
void setSettingColor(const QString& key, const QColor& color);
void setSettingColor(const QString& key, const StoredColor& color);

// Fonts keep their family and point size. A font without a point size is ignored.
std::optional<QFont> settingFont(const QString& key);
void setSettingFont(const QString& key, const QFont& font);
QString encodeFont(const QFont& font);

// The stored number read as single precision and widened again: a stored 0.1 reads as
// 0.10000000149011612. Callers that need the exact double use settingObject().toDouble().
// Numbers with a range (SettingRanges.h) are clamped to it; garbage reads as the default.
double settingFloat(const QString& key);
void setSettingDouble(const QString& key, double value);

// 0 when absent; clamped and defaulted like settingFloat().
qint64 settingInteger(const QString& key);
void setSettingInteger(const QString& key, qint64 value);

// The stored number's truth value; false when absent, the registered default (or false) when
// the value is no truth value ("perhaps", binary).
bool settingBool(const QString& key);

} // namespace vistrel
