#pragma once

#include "Canvas/Tools/CanvasTool.h"

#include <QCursor>

namespace vistrel {

// A tool that works straight on the bitmap along the mouse (pencil, eraser): an outline follows
// the mouse with the tool's own cursor. GUI thread only.
class StrokeTool : public CanvasTool {
public:
    void mouseMoved(OVNCanvasView& view, QPointF point) const final;
    // The outline at the point, for the view's stroke width.
    virtual QRectF outlineAt(const OVNCanvasView& view, QPointF point) const = 0;

protected:
    explicit StrokeTool(const QCursor& cursor);

private:
    QCursor cursor_;
};

} // namespace vistrel
