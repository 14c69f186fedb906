/*
 * Erases by clearing the outline square at the press and again at each drag position.
 */
#include "Canvas/Tools/EraserTool.h"

#include "Canvas/CanvasResources.h"

#include <algorithm>

namespace vistrel {

EraserTool::EraserTool()
    : StrokeTool(canvasCursor("cursor_eraser.png", { 0, 0 }))
{
}

QRectF EraserTool::outlineAt(const OVNCanvasView& view, QPointF point) const
{
    // A stroke width of 3 gives the minimum side of 24, and a width of 10 gives 40; the two rules
    // meet at 6.
    const double side = std::max(24.0, 4 * view.strokeWidth());
    return QRectF(point.x() - side / 2, point.y() - side / 2, side, side);
}

OVNMouseDragType EraserTool::mouseDown(OVNCanvasView& view, QPointF point) const
{
    view.setPencilRect(outlineAt(view, point));
    // The undo image has to be taken before the first clear, or the erased pixels would already be
    // missing from it.
    view.registerUndoImage();
    view.canvasClearRect(view.pencilRect());
    view.setNeedsDisplayInRect(view.pencilRect());
    return kDragEraser;
}

void EraserTool::mouseDragged(OVNCanvasView& view, QPointF, QPointF to) const
{
    view.setPencilRect(outlineAt(view, to));
    view.canvasClearRect(view.pencilRect());
}

} // namespace vistrel
