#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace vistrel {

// The application's images, found by the names the rest of the code uses
// ("button_snapshoot.png", "tip_zoom.png", "cursor_pencil.png"). The art itself is SVG in the
// resource ":/images"; a name's extension only says what kind of picture is asked for.
class Resources {
public:
    // The resource path of the image, or an empty string when there is none.
    static QString imagePath(const QString& name);
    // Rendered at the size (device pixels); a null image when the name is unknown.
    static QImage image(const QString& name, QSize size);
    // Scalable icon; a null icon when the name is unknown.
    static QIcon icon(const QString& name);
};

} // namespace vistrel
