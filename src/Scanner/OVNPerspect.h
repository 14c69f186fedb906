#pragma once

#include "Canvas/OVNGraphic.h"
#include "Platform/Image/FilterImage.h"

#include <QPointF>

namespace vistrel {

// The page quadrilateral of the scanner: four corners in the picture's pixels (origin bottom
// left, y up). The corners keep their roles whatever the user does with them: they may cross
// and may lie off the picture. `bounds` is always the smallest rectangle holding them.
// Handles 1, 3, 6 and 8 are the top-left, top-right, bottom-left and bottom-right corners.
// GUI thread only.
class OVNPerspect : public OVNGraphic {
public:
    QPointF topLeft() const { return topLeft_; }
    void setTopLeft(QPointF point);
    QPointF topRight() const { return topRight_; }
    void setTopRight(QPointF point);
    QPointF bottomLeft() const { return bottomLeft_; }
    void setBottomLeft(QPointF point);
    QPointF bottomRight() const { return bottomRight_; }
    void setBottomRight(QPointF point);

    // The corner of handle 1, 3, 6 or 8; the origin for any other number.
    QPointF cornerOfHandle(int handle) const;
    // The corners as the image service takes them.
    FilterQuad quad() const;

    QPainterPath bezierPathForDrawing() const override;
    QPen strokePen() const override;
    bool isDrawingFill() const override { return false; }
    bool isContentsUnderPoint(QPointF point) const override;
    int handleUnderPoint(QPointF point) const override;
    // Moves the corner of handle 1, 3, 6 or 8 to the point; the handle never changes.
    int resizeByMovingHandleToPoint(int handle, QPointF point) override;
    void drawHandles(QPainter& painter) const override;

    void offset(QPointF vector);
    QRectF calcBounds() const;

    // The handles in the order they are tested and drawn.
    static constexpr int kCornerHandles[4]
        = { kUpperLeftHandle, kUpperRightHandle, kLowerLeftHandle, kLowerRightHandle };

private:
    QPointF topLeft_;
    QPointF topRight_;
    QPointF bottomLeft_;
    QPointF bottomRight_;
};

} // namespace vistrel
