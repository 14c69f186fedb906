#pragma once

#include "Canvas/Tools/StrokeTool.h"

namespace vistrel {

// Freehand strokes in the stroke colour and width; the outline is a square of side
// max(4, stroke width). GUI thread only.
class PencilTool final : public StrokeTool {
public:
    PencilTool();

    OVNMouseDragType mouseDown(OVNCanvasView& view, QPointF point) const override;
    void mouseDragged(OVNCanvasView& view, QPointF from, QPointF to) const override;
    QRectF outlineAt(const OVNCanvasView& view, QPointF point) const override;
};

} // namespace vistrel
