/*
 * Paints a picture scaled to the bounds, mirrored by its two flip flags, without altering the
 * stored pixels.
 */
#include "Canvas/OVNImage.h"

#include <QPainter>

namespace vistrel {

OVNImage::OVNImage(QPointF position, const QImage& contents)
    : contents_(contents)
{
    const QSizeF size = contents.size();
    // A 100 by 40 picture at (200, 100) gets its corner at (150, 80).
    setBounds(QRectF(position.x() - size.width() / 2, position.y() - size.height() / 2, size.width(), size.height()));
}

void OVNImage::drawContentsInCreateOrEdited(QPainter& painter, bool) const
{
    const QRectF b = bounds();
    if (contents_.isNull() || b.width() <= 0 || b.height() <= 0) {
        return;
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The origin must move to the centre before scaling; a scale of -1 about any other point would
    // throw the picture outside its bounds.
    painter.translate(b.center());
    painter.scale(flippedHorizontally_ ? -1 : 1, flippedVertically_ ? -1 : 1);
    painter.drawImage(QRectF(-b.width() / 2, -b.height() / 2, b.width(), b.height()), contents_);
    painter.restore();
}

} // namespace vistrel
