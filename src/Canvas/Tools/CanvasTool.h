#pragma once

#include "Canvas/OVNCanvasView.h"

#include <QPointF>

namespace vistrel {

struct OVNGraphicClass;

// One tool of the canvas: what a press on the empty canvas starts, what a drag of its own stroke
// does and how the mouse looks over the canvas. The canvas asks the current tool only where the
// current graphic is not hit. Tools keep no state of their own; the canvas's table holds one of
// each. GUI thread only.
class CanvasTool {
public:
    virtual ~CanvasTool() = default;

    // A press at the point after the current graphic was finished; the drag type it started.
    virtual OVNMouseDragType mouseDown(OVNCanvasView& view, QPointF point) const = 0;
    // A drag of a stroke this tool started, from the last mouse position to the new one.
    virtual void mouseDragged(OVNCanvasView& view, QPointF from, QPointF to) const;
    // The mouse moves without a button over the canvas.
    virtual void mouseMoved(OVNCanvasView& view, QPointF point) const = 0;
    // The class of graphic the tool makes, null for the tools that draw into the bitmap.
    virtual const OVNGraphicClass* graphicClass() const;
};

// The tool of a tool number, null for none and for numbers without a tool.
const CanvasTool* canvasToolFor(int tool);

} // namespace vistrel
