#pragma once

#include "Canvas/OVNGraphic.h"

namespace vistrel {

// A straight line. Its end points are derived from the bounds and the two direction flags; with
// both flags false the begin point is the bottom-right corner. GUI thread only.
class OVNLine : public OVNGraphic {
public:
    bool pointsRight() const { return pointsRight_; }
    void setPointsRight(bool pointsRight) { pointsRight_ = pointsRight; }
    bool pointsDown() const { return pointsDown_; }
    void setPointsDown(bool pointsDown) { pointsDown_ = pointsDown; }

    QPointF beginPoint() const;
    QPointF endPoint() const;
    void setBeginPoint(QPointF point);
    void setEndPoint(QPointF point);

    static QRectF boundsWithBeginPointEndPointPointsRightDown(
        QPointF begin, QPointF end, bool* pointsRight, bool* pointsDown);

    bool isDrawingFill() const override { return false; }
    QPainterPath bezierPathForDrawing() const override;
    QPen strokePen() const override;
    void drawHandles(QPainter& painter) const override;
    bool isContentsUnderPoint(QPointF point) const override;
    int handleUnderPoint(QPointF point) const override;
    int resizeByMovingHandleToPoint(int handle, QPointF point) override;
    // Arrows too.
    bool canCopyOrCut() const override { return true; }

    static QCursor creationCursor();
    static int creationSizingHandle() { return kUpperMiddleHandle; }

private:
    void setPoints(QPointF begin, QPointF end);

    bool pointsRight_ = false;
    bool pointsDown_ = false;
};

} // namespace vistrel
