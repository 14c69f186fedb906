/*
 * Reads and writes typed settings on top of one shared store. A reader fetches a QVariant through
 * settingObject(), which gives the user's value or the registered default, and then decodes it; a
 * writer hands its value to setSettingObject(), which saves it at once. Fonts and colours are kept
 * as short text. Ranges apply to settingFloat() and settingInteger() alone, so a number out of
 * range is stored as given and clamped on reading. Defaults have to be registered before the
 * fallbacks can find them.
 */
#include "Core/Settings.h"

#include "Core/SettingRanges.h"
#include "Core/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
SettingsStore& store()
{
    return SettingsStore::standard();
}

std::optional<QFont> decodeFont(const QString& text)
{
    // Only the first space separates, so "72 Times New Roman" gives size 72 and family "Times New
    // Roman". An index of 0 means no size stands in front, and -1 means there is no space.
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

std::optional<double> finiteNumber(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// For a key with a range: the stored number, garbage read as the registered default and a
// number out of range as the nearest end. For the other keys only an infinite or NaN number is
// replaced, by the registered default; nothing otherwise.
std::optional<double> boundedNumber(const QString& key, const QVariant& value)
{
    const std::optional<SettingRange> range = settingRange(key);
    if (!range) {
        bool ok = false;
        const double raw = value.toDouble(&ok);
        // A value that does not convert is left to the caller's own conversion, which is how an
        // absent key without a range comes out as 0.
        if (!ok || std::isfinite(raw))
            return std::nullopt;
        return finiteNumber(store().registeredDefaults().value(key)).value_or(0.0);
    }
    std::optional<double> number = finiteNumber(value);
    if (!number)
        number = finiteNumber(store().registeredDefaults().value(key));
    // With the range 0 to 64 for "strokeWidth", a stored 100 reads as 64 and "abc" reads as the
    // registered 8. The minimum stands in when the default is missing or no finite number, and a
    // default is clamped too.
    return std::clamp(number.value_or(range->minimum), range->minimum, range->maximum);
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

// Seventeen significant digits let a double read back unchanged. A 72 point Helvetica becomes "72
// Helvetica", the form decodeFont() takes apart.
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
    // Qt reports -1 as the point size of a font sized in pixels. decodeFont() would reject such
    // text, so the earlier value is kept instead.
    if (key.isEmpty() || font.pointSizeF() <= 0.0 || font.family().isEmpty())
        return;
    setSettingObject(key, encodeFont(font));
}

double settingFloat(const QString& key)
{
    const QVariant value = settingObject(key);
    const std::optional<double> bounded = boundedNumber(key, value);
    // The bounded number is narrowed to float as well, so both branches return single precision.
    return static_cast<double>(bounded ? static_cast<float>(*bounded) : value.toFloat());
}

void setSettingDouble(const QString& key, double value)
{
    setSettingObject(key, value);
}

qint64 settingInteger(const QString& key)
{
    const QVariant value = settingObject(key);
    const std::optional<double> bounded = boundedNumber(key, value);
    // The cast drops the fraction, so a "videoQuality" of 1.7 reads as 1. Keys without a range use
    // toLongLong(), which keeps integers too large for a double to hold exactly.
    return bounded ? static_cast<qint64>(*bounded) : value.toLongLong();
}

void setSettingInteger(const QString& key, qint64 value)
{
    setSettingObject(key, value);
}

bool settingBool(const QString& key)
{
    const QVariant value = settingObject(key);
    // A bool can come back from the INI file as the text "true" or "false", so the type check
    // alone is not enough and the text is compared below.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false") || text.isEmpty())
        return false;
    // Any finite number other than zero is true: "2" gives true and "0.0" gives false, while "nan"
    // falls through to the registered default.
    if (const std::optional<double> number = finiteNumber(text))
        return *number != 0;
    // Anything else is no truth value at all.
    return store().registeredDefaults().value(key).toBool();
}

} // namespace vistrel
