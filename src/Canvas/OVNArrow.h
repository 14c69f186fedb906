#pragma once

#include "Canvas/OVNLine.h"

#include <QPolygonF>

namespace vistrel {

// A filled arrow from the begin point to the end point, in the stroke colour. GUI thread only.
class OVNArrow : public OVNLine {
public:
    bool isDrawingStroke() const override { return false; }
    bool isDrawingFill() const override { return true; }
    QPainterPath bezierPathForDrawing() const override;
    void drawContentsInCreateOrEdited(QPainter& painter, bool createOrEdited) const override;
    QRectF drawingBounds() const override;
    bool isContentsUnderPoint(QPointF point) const override;

    // The closed outline: tip, head, shaft; empty when both points coincide.
    QPolygonF arrowPolygon() const;

    static QCursor creationCursor();
};

} // namespace vistrel
