/*
 * Renders a filter image over its extent into a QImage; an infinite image has no finite rectangle
 * to render, hence the guard.
 */
#include "Scanner/FilterImageConvert.h"

#include <QDebug>

namespace vistrel {

QImage asNSImage(const FilterImage& image)
{
    if (image.isNull() || image.isInfinite()) {
        return {};
    }
    QImage picture = image.toQImage(image.extent());
    qDebug("size=%s", qPrintable(QStringLiteral("{%1, %2}").arg(picture.width()).arg(picture.height())));
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace vistrel
