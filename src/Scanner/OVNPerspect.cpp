/*
 * Keeps four independently movable corners and derives everything else from them: the outline to
 * draw and to hit, the handle positions and the enclosing rectangle. Every change, whether of one
 * corner, by handle or of the whole shape, ends in setBounds(calcBounds()), so bounds follow the
 * corners without the caller's help.
 */
#include "Scanner/OVNPerspect.h"

#include <QPainter>

#include <algorithm>

namespace vistrel {

void OVNPerspect::setTopLeft(QPointF point)
{
    topLeft_ = point;
    setBounds(calcBounds());
}

void OVNPerspect::setTopRight(QPointF point)
{
    topRight_ = point;
    setBounds(calcBounds());
}

void OVNPerspect::setBottomLeft(QPointF point)
{
    bottomLeft_ = point;
    setBounds(calcBounds());
}

void OVNPerspect::setBottomRight(QPointF point)
{
    bottomRight_ = point;
    setBounds(calcBounds());
}

QPointF OVNPerspect::cornerOfHandle(int handle) const
{
    switch (handle) {
    case kUpperLeftHandle:
        return topLeft_;
    case kUpperRightHandle:
        return topRight_;
    case kLowerLeftHandle:
        return bottomLeft_;
    case kLowerRightHandle:
        return bottomRight_;
    default:
        return {};
    }
}

FilterQuad OVNPerspect::quad() const
{
    // Left before right in both rows, unlike the outline below, which runs around the shape.
    return { topLeft_, topRight_, bottomLeft_, bottomRight_ };
}

QPainterPath OVNPerspect::bezierPathForDrawing() const
{
    QPainterPath path;
    path.moveTo(topLeft_);
    path.lineTo(topRight_);
    // Bottom right comes before bottom left; handle order would cross the sides of an ordinary
    // page.
    path.lineTo(bottomRight_);
    path.lineTo(bottomLeft_);
    path.closeSubpath();
    // Both halves of a crossed quadrilateral count as inside, so either can be grabbed.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPen OVNPerspect::strokePen() const
{
    QPen pen = OVNGraphic::strokePen();
    // Qt takes width 0 as a one-pixel cosmetic pen at any zoom; the minimum keeps the line scaling
    // with the picture.
    pen.setWidthF(std::max(strokeWidth(), 1.0));
    return pen;
}

bool OVNPerspect::isContentsUnderPoint(QPointF point) const
{
    return bezierPathForDrawing().contains(point);
}

int OVNPerspect::handleUnderPoint(QPointF point) const
{
    // Where handles overlap, the first in the list wins.
    for (int handle : kCornerHandles) {
        if (isHandleAtPointUnderPoint(cornerOfHandle(handle), point)) {
            return handle;
        }
    }
    return kNoHandle;
}

int OVNPerspect::resizeByMovingHandleToPoint(int handle, QPointF point)
{
    switch (handle) {
    case kUpperLeftHandle:
        setTopLeft(point);
        break;
    case kUpperRightHandle:
        setTopRight(point);
        break;
    case kLowerLeftHandle:
        setBottomLeft(point);
        break;
    case kLowerRightHandle:
        setBottomRight(point);
        break;
    default:
        break;
    }
    return handle;
}

void OVNPerspect::drawHandles(QPainter& painter) const
{
    for (int handle : kCornerHandles) {
        drawHandleAtPoint(painter, cornerOfHandle(handle));
    }
}

void OVNPerspect::offset(QPointF vector)
{
    topLeft_ += vector;
    topRight_ += vector;
    bottomLeft_ += vector;
    bottomRight_ += vector;
    setBounds(calcBounds());
}

QRectF OVNPerspect::calcBounds() const
{
    const double xs[4] = { topLeft_.x(), topRight_.x(), bottomLeft_.x(), bottomRight_.x() };
    const double ys[4] = { topLeft_.y(), topRight_.y(), bottomLeft_.y(), bottomRight_.y() };
    const auto [left, right] = std::minmax_element(xs, xs + 4);
    const auto [bottom, top] = std::minmax_element(ys, ys + 4);
    // QRectF's top is the smaller y, here the lower edge. Corners (10,90), (80,95), (5,10),
    // (85,12) give x 5, y 10, width 80, height 85.
    return QRectF(*left, *bottom, *right - *left, *top - *bottom);
}

} // namespace vistrel
