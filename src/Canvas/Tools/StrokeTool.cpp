/*
 * Moves the outline with the mouse, taking its shape from the subclass, and shows the tool's
 * cursor.
 */
#include "Canvas/Tools/StrokeTool.h"

namespace vistrel {

StrokeTool::StrokeTool(const QCursor& cursor)
    : cursor_(cursor)
{
}

void StrokeTool::mouseMoved(OVNCanvasView& view, QPointF point) const
{
    view.setPencilRect(outlineAt(view, point));
    view.viewport()->setCursor(cursor_);
}

} // namespace vistrel
