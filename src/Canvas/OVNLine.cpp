/*
 * Stores a line as a rectangle plus two direction flags and turns them back into end points for
 * drawing, hit testing and dragging. Moving either end goes through setPoints, which works out
 * bounds and flags together. Both must change together, or the line would jump to the other
 * diagonal.
 */
#include "Canvas/OVNLine.h"

#include "Canvas/CanvasGeometry.h"
#include "Canvas/CanvasResources.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {

QPointF OVNLine::beginPoint() const
{
    const QRectF b = bounds();
    return { pointsRight_ ? b.x() : b.x() + b.width(), pointsDown_ ? b.y() : b.y() + b.height() };
}

QPointF OVNLine::endPoint() const
{
    const QRectF b = bounds();
    return { pointsRight_ ? b.x() + b.width() : b.x(), pointsDown_ ? b.y() + b.height() : b.y() };
}

void OVNLine::setBeginPoint(QPointF point)
{
    // The other end is read before setPoints overwrites the flags it is derived from.
    setPoints(point, endPoint());
}

void OVNLine::setEndPoint(QPointF point)
{
    setPoints(beginPoint(), point);
}

void OVNLine::setPoints(QPointF begin, QPointF end)
{
    setBounds(boundsWithBeginPointEndPointPointsRightDown(begin, end, &pointsRight_, &pointsDown_));
}

QRectF OVNLine::boundsWithBeginPointEndPointPointsRightDown(
    QPointF begin, QPointF end, bool* pointsRight, bool* pointsDown)
{
    *pointsRight = begin.x() < end.x();
    *pointsDown = begin.y() < end.y();
    // From (30, 10) to (10, 40) gives a 20 by 30 box at (10, 10), not right but down, from which
    // beginPoint returns (30, 10) again.
    return QRectF(std::min(begin.x(), end.x()), std::min(begin.y(), end.y()), std::abs(end.x() - begin.x()),
        std::abs(end.y() - begin.y()));
}

QPainterPath OVNLine::bezierPathForDrawing() const
{
    QPainterPath path;
    const QPointF begin = beginPoint(), end = endPoint();
    // An empty path makes the base class draw nothing.
    if (begin == end) {
        return path;
    }
    path.moveTo(begin);
    path.lineTo(end);
    return path;
}

QPen OVNLine::strokePen() const
{
    QPen pen(strokeColor(), std::max(strokeWidth(), 1.0));
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void OVNLine::drawHandles(QPainter& painter) const
{
    drawHandleAtPoint(painter, beginPoint());
    drawHandleAtPoint(painter, endPoint());
}

bool OVNLine::isContentsUnderPoint(QPointF p) const
{
    if (!rectContainsPoint(bounds(), p)) {
        return false;
    }
    // Half the stroke plus two units of slack, so thin lines can still be hit.
    const double tolerance = strokeWidth() / 2 + 2;
    const QPointF begin = beginPoint(), end = endPoint();
    const double dx = end.x() - begin.x();
    // A vertical line has no slope to divide by, so the horizontal distance is used.
    if (dx == 0) {
        return std::abs(p.x() - begin.x()) <= tolerance;
    }
    // Measures the vertical distance to the line. From (0, 0) to (10, 20), the point (5, 12) is
    // off by 2, a hit at stroke width 4, where the tolerance is 4.
    return std::abs((p.x() - begin.x()) * (end.y() - begin.y()) / dx - (p.y() - begin.y())) <= tolerance;
}

int OVNLine::handleUnderPoint(QPointF point) const
{
    // Handles 1 and 2 stand for begin and end here, not for places on the bounds. The begin point
    // wins when both overlap.
    if (isHandleAtPointUnderPoint(beginPoint(), point)) {
        return kUpperLeftHandle;
    }
    if (isHandleAtPointUnderPoint(endPoint(), point)) {
        return kUpperMiddleHandle;
    }
    return kNoHandle;
}

int OVNLine::resizeByMovingHandleToPoint(int handle, QPointF point)
{
    if (handle == kUpperLeftHandle) {
        setBeginPoint(point);
    } else if (handle == kUpperMiddleHandle) {
        setEndPoint(point);
    }
    // Unchanged even when the ends cross, since the flags record the new direction.
    return handle;
}

QCursor OVNLine::creationCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_line.png", { 3, 3 }));
    return *cursor;
}

} // namespace vistrel
