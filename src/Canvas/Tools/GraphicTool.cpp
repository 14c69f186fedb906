/*
 * Starts a new graphic on a press and hands the rest of the drag over as a resize.
 */
#include "Canvas/Tools/GraphicTool.h"

#include "Canvas/OVNGraphicClass.h"

namespace vistrel {

// The description is not owned and must not be null, since the mouse methods dereference it
// unchecked.
GraphicTool::GraphicTool(const OVNGraphicClass* graphicClass)
    : graphicClass_(graphicClass)
{
}

OVNMouseDragType GraphicTool::mouseDown(OVNCanvasView& view, QPointF point) const
{
    view.dragOutNewGraphic(*graphicClass_, point);
    return kDragResize;
}

void GraphicTool::mouseMoved(OVNCanvasView& view, QPointF point) const
{
    view.setCursorOutsideEditor(point, graphicClass_->creationCursor());
}

} // namespace vistrel
