/*
 * Draws a freehand stroke as a chain of straight segments between successive mouse positions.
 */
#include "Canvas/Tools/PencilTool.h"

#include "Canvas/CanvasResources.h"

#include <algorithm>

namespace vistrel {

PencilTool::PencilTool()
    : StrokeTool(canvasCursor("cursor_pencil.png", { 0, 15 }))
{
}

QRectF PencilTool::outlineAt(const OVNCanvasView& view, QPointF point) const
{
    // A width of 1 still gets an outline of side 4; a width of 10 gets 10.
    const double side = std::max(4.0, view.strokeWidth());
    return QRectF(point.x() - side / 2, point.y() - side / 2, side, side);
}

OVNMouseDragType PencilTool::mouseDown(OVNCanvasView& view, QPointF point) const
{
    view.setPencilRect(outlineAt(view, point));
    // One undo image is taken per press, before any drawing, so it covers the whole stroke.
    view.registerUndoImage();
    view.canvasLineFromPointToPoint(point, point);
    view.setNeedsDisplayInRect(view.pencilRect());
    return kDragPencil;
}

void PencilTool::mouseDragged(OVNCanvasView& view, QPointF from, QPointF to) const
{
    // Uses the outline of the previous position, so it must come before setPencilRect replaces it.
    view.setNeedsDisplayInRect(view.pencilRect());
    view.canvasLineFromPointToPoint(from, to);
    view.setPencilRect(outlineAt(view, to));
}

} // namespace vistrel
