/*
 * Draws the selection frame as a blue dashed outline while the graphic is live, and draws nothing
 * otherwise.
 */
#include "Canvas/OVNSelection.h"

#include "Canvas/CanvasResources.h"

#include <QPainter>

#include <algorithm>

namespace vistrel {

void OVNSelection::drawContentsInCreateOrEdited(QPainter& painter, bool createOrEdited) const
{
    if (!createOrEdited) {
        return;
    }
    QPen pen(QColor::fromRgbF(0, 0, 1, 1), 0);
    // A cosmetic pen measures its dashes in device pixels, so give the pattern in those.
    const double unitsPerPixel = 1.0 / std::max(painter.transform().m11(), 1e-6);
    // With a handle width of 8 and a scale of 2, unitsPerPixel is 0.5 and the dash is 12 device
    // pixels, so dashes grow with the zoom while the line stays one pixel thin.
    const double on = 0.75 * OVNGraphicHandleWidth / unitsPerPixel;
    const double off = 0.5 * OVNGraphicHandleWidth / unitsPerPixel;
    pen.setDashPattern({ on, off });
    pen.setDashOffset(0);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bounds());
    painter.restore();
}

QCursor OVNSelection::creationCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_selection.png", { 3, 3 }));
    return *cursor;
}

} // namespace vistrel
