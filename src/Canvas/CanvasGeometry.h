#pragma once

#include <QRect>
#include <QRectF>

namespace vistrel {

// Containment and rounding rules of the canvas: left and top edges are inside a rectangle, right
// and bottom edges are not.
bool rectContainsPoint(const QRectF& rect, QPointF point);

// Whether the rectangle, possibly of zero width or height, has a point on the area.
bool rectTouchesArea(const QRectF& rect, const QRectF& area);

// The intersection of two rectangles; empty (zero) when they do not overlap.
QRectF clippedRect(const QRectF& rect, const QRectF& clip);

// The smallest whole-pixel rectangle that covers the rectangle.
QRect coveringPixelRect(const QRectF& rect);

} // namespace vistrel
