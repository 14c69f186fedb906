/*
 * Maps tool numbers to shared tool objects and supplies the defaults of the tool interface. The
 * pencil and eraser have classes of their own, while the six graphic tools are one class given
 * different graphic descriptions. Callers get a pointer to a static object, so they must not
 * delete it.
 */
#include "Canvas/Tools/CanvasTool.h"

#include "Canvas/OVNArrow.h"
#include "Canvas/OVNCircle.h"
#include "Canvas/OVNGraphicClass.h"
#include "Canvas/OVNRectangle.h"
#include "Canvas/OVNSelection.h"
#include "Canvas/OVNText.h"
#include "Canvas/Tools/EraserTool.h"
#include "Canvas/Tools/GraphicTool.h"
#include "Canvas/Tools/PencilTool.h"

namespace vistrel {

void CanvasTool::mouseDragged(OVNCanvasView&, QPointF, QPointF) const
{
}

const OVNGraphicClass* CanvasTool::graphicClass() const
{
    return nullptr;
}

const CanvasTool* canvasToolFor(int tool)
{
    // Built on the first call, cursors included, so that call needs a running GUI application.
    static const PencilTool pencil;
    static const EraserTool eraser;
    static const GraphicTool line(OVNGraphicClass::of<OVNLine>());
    static const GraphicTool arrow(OVNGraphicClass::of<OVNArrow>());
    static const GraphicTool rectangle(OVNGraphicClass::of<OVNRectangle>());
    static const GraphicTool ellipse(OVNGraphicClass::of<OVNCircle>());
    static const GraphicTool text(OVNGraphicClass::of<OVNText>());
    static const GraphicTool selection(OVNGraphicClass::of<OVNSelection>());
    static const struct {
        OVNCanvasTool number;
        const CanvasTool* tool;
    } tools[] = {
        { kCanvasToolPencil, &pencil },
        { kCanvasToolEraser, &eraser },
        { kCanvasToolLine, &line },
        { kCanvasToolArrow, &arrow },
        { kCanvasToolRectangle, &rectangle },
        { kCanvasToolEllipse, &ellipse },
        { kCanvasToolText, &text },
        { kCanvasToolSelection, &selection },
        { kCanvasToolNone, nullptr },
    };
    for (const auto& entry : tools) {
        // The entry for no tool holds null and is skipped, ending in the same null result as an
        // unknown number.
        if (entry.tool && entry.number == tool)
            return entry.tool;
    }
    return nullptr;
}

} // namespace vistrel
