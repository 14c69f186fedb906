#pragma once

#include "Canvas/Tools/StrokeTool.h"

namespace vistrel {

// Clears a square of side max(24, 4 × stroke width) at each mouse position of a drag, nothing
// in between. GUI thread only.
class EraserTool final : public StrokeTool {
public:
    EraserTool();

    OVNMouseDragType mouseDown(OVNCanvasView& view, QPointF point) const override;
    void mouseDragged(OVNCanvasView& view, QPointF from, QPointF to) const override;
    QRectF outlineAt(const OVNCanvasView& view, QPointF point) const override;
};

} // namespace vistrel
