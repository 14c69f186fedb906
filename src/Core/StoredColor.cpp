/*
 * Converts colours to settings text and back. A value is either named, with a palette role and an
 * invalid QColor, or plain RGB, with an empty name and NoRole; the empty name is what tells the
 * two apart. Named colours are looked up in the palette only in resolved(), so that call needs the
 * application's palette to be set up.
 */
#include "Core/StoredColor.h"

#include <QGuiApplication>
#include <QStringList>

#include <array>

namespace vistrel {

namespace {

// The name is what gets saved, so renaming an entry leaves text already stored under the old name
// undecodable.
struct NamedColor {
    const char* name;
    QPalette::ColorRole role;
};

constexpr std::array kNamedColors {
    NamedColor { "windowBackgroundColor", QPalette::Window },
    NamedColor { "controlBackgroundColor", QPalette::Base },
    NamedColor { "textColor", QPalette::WindowText },
    NamedColor { "selectedTextBackgroundColor", QPalette::Highlight },
};

const QString kDeviceRgbTag = QStringLiteral("deviceRGB");
const QString kNamedTag = QStringLiteral("named");

QString component(float value)
{
    // Shortest text that reads back as the same float.
    return QString::number(value, 'g', 9);
}

} // namespace

StoredColor::StoredColor(QColor color, QString name, QPalette::ColorRole role)
    : color_(color)
    , name_(std::move(name))
    , role_(role)
{
}

StoredColor StoredColor::deviceRgb(const QColor& color)
{
    // Converting to RGB first drops other colour models such as HSV, so equality compares colours
    // in one form.
    return StoredColor(color.toRgb(), QString(), QPalette::NoRole);
}

std::optional<StoredColor> StoredColor::named(const QString& name)
{
    for (const NamedColor& entry : kNamedColors) {
        if (name == QLatin1String(entry.name))
            return StoredColor(QColor(), name, entry.role);
    }
    return std::nullopt;
}

std::optional<StoredColor> StoredColor::decode(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() == 2 && parts[0] == kNamedTag)
        return named(parts[1]);
    // The tag and four components make five parts, as in "deviceRGB 1 0 0 1". A "named" text with
    // more than one word after the tag also ends here.
    if (parts.size() != 5 || parts[0] != kDeviceRgbTag)
        return std::nullopt;
    std::array<float, 4> values {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i + 1].toFloat(&ok);
        // One component outside 0 to 1, such as 1.5, voids the whole text instead of being
        // clamped.
        if (!ok || values[i] < 0.0f || values[i] > 1.0f)
            return std::nullopt;
    }
    return deviceRgb(QColor::fromRgbF(values[0], values[1], values[2], values[3]));
}

QString StoredColor::encode() const
{
    if (isNamed())
        return kNamedTag + QLatin1Char(' ') + name_;
    float r = 0, g = 0, b = 0, a = 0;
    color_.getRgbF(&r, &g, &b, &a);
    return QStringList { kDeviceRgbTag, component(r), component(g), component(b), component(a) }.join(QLatin1Char(' '));
}

QColor StoredColor::resolved() const
{
    // The Active group is fixed, so the colour does not change when the window loses focus.
    if (isNamed())
        return QGuiApplication::palette().color(QPalette::Active, role_);
    return color_;
}

} // namespace vistrel
