#include "Canvas/Tools/EraserTool.h"

#include "Canvas/CanvasResources.h"

#include <algorithm>

namespace vistrel {

namespace {
const QCursor& eraserCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_eraser.png", { 0, 0 }));
    return *cursor;
}
} // namespace

QRectF EraserTool::squareAt(const OVNCanvasView& view, QPointF point)
{
    const double side = std::max(24.0, 4 * view.strokeWidth());
    return QRectF(point.x() - side / 2, point.y() - side / 2, side, side);
}

OVNMouseDragType EraserTool::mouseDown(OVNCanvasView& view, QPointF point) const
{
    view.setPencilRect(squareAt(view, point));
    view.registerUndoImage();
    view.canvasClearRect(view.pencilRect());
    view.setNeedsDisplayInRect(view.pencilRect());
    return kDragEraser;
}

void EraserTool::mouseDragged(OVNCanvasView& view, QPointF, QPointF to) const
{
    view.setPencilRect(squareAt(view, to));
    view.canvasClearRect(view.pencilRect());
}

void EraserTool::mouseMoved(OVNCanvasView& view, QPointF point) const
{
    view.setPencilRect(squareAt(view, point));
    view.viewport()->setCursor(eraserCursor());
}

} // namespace vistrel
