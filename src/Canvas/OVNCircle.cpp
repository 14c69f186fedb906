/*
 * Supplies the ellipse path that the base class fills and strokes, and a hit test that leaves out
 * the corners of the bounds.
 */
#include "Canvas/OVNCircle.h"

#include "Canvas/CanvasResources.h"

namespace vistrel {

QPainterPath OVNCircle::bezierPathForDrawing() const
{
    QPainterPath path;
    path.addEllipse(bounds());
    return path;
}

bool OVNCircle::isContentsUnderPoint(QPointF point) const
{
    const QRectF b = bounds();
    // An empty box would divide by zero below.
    if (b.width() <= 0 || b.height() <= 0) {
        return false;
    }
    // Offsets are scaled by the half axes: in a 40 by 20 box, 10 right and 5 below the centre
    // gives 0.25 + 0.25, a hit.
    const double nx = (point.x() - b.center().x()) / (b.width() / 2);
    const double ny = (point.y() - b.center().y()) / (b.height() / 2);
    return nx * nx + ny * ny <= 1.0;
}

QCursor OVNCircle::creationCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_circle.png", { 3, 3 }));
    return *cursor;
}

} // namespace vistrel
