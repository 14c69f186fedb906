/*
 * Stateless rectangle arithmetic for the canvas: hit and overlap tests, intersection, and the step
 * from fractional rectangles to whole pixels.
 */
#include "Canvas/CanvasGeometry.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

bool rectContainsPoint(const QRectF& r, QPointF p)
{
    return p.x() >= r.x() && p.x() < r.x() + r.width() && p.y() >= r.y() && p.y() < r.y() + r.height();
}

// The >= on the right and bottom lets a line of zero width count: for an area from 0 to 100, one
// at x = 0 touches it and one at x = 100 does not.
bool rectTouchesArea(const QRectF& r, const QRectF& area)
{
    return r.left() < area.right() && r.right() >= area.left() && r.top() < area.bottom() && r.bottom() >= area.top();
}

QRectF clippedRect(const QRectF& rect, const QRectF& clip)
{
    const double left = std::max(rect.left(), clip.left());
    const double top = std::max(rect.top(), clip.top());
    const double right = std::min(rect.right(), clip.right());
    const double bottom = std::min(rect.bottom(), clip.bottom());
    if (right <= left || bottom <= top) {
        return {};
    }
    return QRectF(left, top, right - left, bottom - top);
}

// Rounds outwards: from x = 1.2 to 3.1, floor gives 1 and ceil gives 4, so the result is 3 pixels
// wide.
QRect coveringPixelRect(const QRectF& rect)
{
    if (rect.isEmpty()) {
        return {};
    }
    const int left = int(std::floor(rect.left()));
    const int top = int(std::floor(rect.top()));
    const int right = int(std::ceil(rect.right()));
    const int bottom = int(std::ceil(rect.bottom()));
    return QRect(left, top, right - left, bottom - top);
}

} // namespace vistrel
