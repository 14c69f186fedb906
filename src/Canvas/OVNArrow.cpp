/*
 * Computes an arrow as one polygon and derives the fill path, the bounds and the hit test from it.
 * The outline is not stored but built anew on each call, so the three agree and follow any change
 * of end points or stroke width. Coinciding end points give an empty polygon, which draws nothing
 * and contains no point.
 */
#include "Canvas/OVNArrow.h"

#include "Canvas/CanvasResources.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {

QPolygonF OVNArrow::arrowPolygon() const
{
    const QPointF begin = beginPoint(), end = endPoint();
    if (begin == end) {
        return {};
    }
    const QPointF delta = end - begin;
    const double length = std::hypot(delta.x(), delta.y());
    const QPointF u = delta / length;
    const QPointF n(-u.y(), u.x());
    // Half the shaft's thickness. The cap keeps the head, 3 * s long, within the arrow's length.
    // NaN is tested first because std::min would pass it on into every corner.
    const double s = std::isnan(strokeWidth()) ? length / 3 : std::min(strokeWidth(), length / 3);
    const QPointF base = end - 3 * s * u;
    // From (0, 0) to (30, 0) with stroke width 2, s is 2 and base is (24, 0): the shaft spans y
    // from -2 to 2 and the head from -6 to 6.
    return QPolygonF(
        { end, base + 3 * s * n, base + s * n, begin + s * n, begin - s * n, base - s * n, base - 3 * s * n, end });
}

QPainterPath OVNArrow::bezierPathForDrawing() const
{
    QPainterPath path;
    const QPolygonF polygon = arrowPolygon();
    if (!polygon.isEmpty()) {
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

void OVNArrow::drawContentsInCreateOrEdited(QPainter& painter, bool) const
{
    const QPainterPath path = bezierPathForDrawing();
    if (!path.isEmpty()) {
        painter.fillPath(path, strokeColor());
    }
}

QRectF OVNArrow::drawingBounds() const
{
    const QPolygonF polygon = arrowPolygon();
    if (polygon.isEmpty()) {
        return {};
    }
    return grownDrawingRect(polygon.boundingRect(), OVNGraphicHandleWidth / 2);
}

bool OVNArrow::isContentsUnderPoint(QPointF point) const
{
    return arrowPolygon().containsPoint(point, Qt::OddEvenFill);
}

QCursor OVNArrow::creationCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_arrow.png", { 3, 3 }));
    return *cursor;
}

} // namespace vistrel
