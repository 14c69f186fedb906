#include "Core/Settings.h"

#include "Core/SettingsStore.h"

namespace vistrel {

namespace {
SettingsStore& store()
{
    return SettingsStore::standard();
}

std::optional<QFont> decodeFont(const QString& text)
{
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space <= 0)
        return std::nullopt;
    bool ok = false;
    const double size = text.left(space).toDouble(&ok);
    const QString family = text.mid(space + 1);
    if (!ok || size <= 0.0 || family.isEmpty())
        return std::nullopt;
    QFont font(family);
    font.setPointSizeF(size);
    return font;
}
} // namespace

QVariant settingObject(const QString& key)
{
    return store().value(key);
}

void setSettingObject(const QString& key, const QVariant& value)
{
    store().setValue(key, value);
}

void removeSetting(const QString& key)
{
    store().remove(key);
}

std::optional<StoredColor> settingStoredColor(const QString& key)
{
    const QVariant value = settingObject(key);
    if (!value.isValid())
        return std::nullopt;
    return StoredColor::decode(value.toString());
}

std::optional<QColor> settingColor(const QString& key)
{
    const std::optional<StoredColor> color = settingStoredColor(key);
    if (!color)
        return std::nullopt;
    return color->resolved();
}

void setSettingColor(const QString& key, const QColor& color)
{
    if (key.isEmpty() || !color.isValid())
        return;
    setSettingColor(key, StoredColor::deviceRgb(color));
}

void setSettingColor(const QString& key, const StoredColor& color)
{
    if (key.isEmpty())
        return;
    setSettingObject(key, color.encode());
}

QString encodeFont(const QFont& font)
{
    // Size first: a family name may contain spaces.
    return QString::number(font.pointSizeF(), 'g', 17) + QLatin1Char(' ') + font.family();
}

std::optional<QFont> settingFont(const QString& key)
{
    const QVariant value = settingObject(key);
    if (!value.isValid())
        return std::nullopt;
    return decodeFont(value.toString());
}

void setSettingFont(const QString& key, const QFont& font)
{
    if (key.isEmpty() || font.pointSizeF() <= 0.0 || font.family().isEmpty())
        return;
    setSettingObject(key, encodeFont(font));
}

double settingFloat(const QString& key)
{
    return static_cast<double>(settingObject(key).toFloat());
}

void setSettingDouble(const QString& key, double value)
{
    setSettingObject(key, value);
}

qint64 settingInteger(const QString& key)
{
    return settingObject(key).toLongLong();
}

void setSettingInteger(const QString& key, qint64 value)
{
    setSettingObject(key, value);
}

bool settingBool(const QString& key)
{
    return settingObject(key).toBool();
}

} // namespace vistrel
