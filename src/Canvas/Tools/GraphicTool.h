#pragma once

#include "Canvas/Tools/CanvasTool.h"

namespace vistrel {

// A tool that drags out a new graphic of one class (line, arrow, rectangle, ellipse, text,
// selection) and shows the class's creation cursor. GUI thread only.
class GraphicTool final : public CanvasTool {
public:
    explicit GraphicTool(const OVNGraphicClass* graphicClass);

    OVNMouseDragType mouseDown(OVNCanvasView& view, QPointF point) const override;
    void mouseMoved(OVNCanvasView& view, QPointF point) const override;
    const OVNGraphicClass* graphicClass() const override { return graphicClass_; }

private:
    const OVNGraphicClass* graphicClass_;
};

} // namespace vistrel
