/*
 * Gives a rectangle graphic its outline path, which is its bounds unchanged, and a cursor built
 * once and then reused.
 */
#include "Canvas/OVNRectangle.h"

#include "Canvas/CanvasResources.h"

namespace vistrel {

QPainterPath OVNRectangle::bezierPathForDrawing() const
{
    QPainterPath path;
    path.addRect(bounds());
    return path;
}

QCursor OVNRectangle::creationCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_square.png", { 3, 3 }));
    return *cursor;
}

} // namespace vistrel
