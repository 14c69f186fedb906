#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

namespace vistrel {

// A colour as the settings keep it: either device RGB components or a named system colour that
// is looked up in the application palette each time it is resolved, so that a theme change
// shows through. Encoded as a short text ("deviceRGB r g b a" or "named windowBackgroundColor")
// whose components come back exactly.
class StoredColor {
public:
    static StoredColor deviceRgb(const QColor& color);
    // Null for a name the table does not know.
    static std::optional<StoredColor> named(const QString& name);
    static std::optional<StoredColor> decode(const QString& text);

    QString encode() const;
    // Device RGB components, or the palette's colour for a named one.
    QColor resolved() const;

    bool isNamed() const { return !name_.isEmpty(); }
    const QString& name() const { return name_; }

    bool operator==(const StoredColor& other) const = default;

private:
    StoredColor(QColor color, QString name, QPalette::ColorRole role);

    QColor color_;
    QString name_;
    QPalette::ColorRole role_ = QPalette::NoRole;
};

} // namespace vistrel
