#pragma once

#include "Canvas/Tools/CanvasTool.h"

namespace vistrel {

// Clears squares of side max(24, 4 × stroke width) of the bitmap at each mouse position, with
// nothing cleared in between. GUI thread only.
class EraserTool final : public CanvasTool {
public:
    OVNMouseDragType mouseDown(OVNCanvasView& view, QPointF point) const override;
    void mouseDragged(OVNCanvasView& view, QPointF from, QPointF to) const override;
    void mouseMoved(OVNCanvasView& view, QPointF point) const override;

    static QRectF squareAt(const OVNCanvasView& view, QPointF point);
};

} // namespace vistrel
