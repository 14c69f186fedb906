#pragma once

#include "Canvas/Tools/CanvasTool.h"

namespace vistrel {

// Freehand strokes in the stroke colour and width, straight into the bitmap; the outline under
// the mouse is a square of side max(4, stroke width). GUI thread only.
class PencilTool final : public CanvasTool {
public:
    OVNMouseDragType mouseDown(OVNCanvasView& view, QPointF point) const override;
    void mouseDragged(OVNCanvasView& view, QPointF from, QPointF to) const override;
    void mouseMoved(OVNCanvasView& view, QPointF point) const override;

    static QRectF outlineAt(const OVNCanvasView& view, QPointF point);
};

} // namespace vistrel
