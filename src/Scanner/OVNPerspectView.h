#pragma once

#include "Core/ViewMapping.h"

#include <QGraphicsView>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>

namespace vistrel {

class OVNPerspect;

enum OVNPerspectDragType : int {
    kPerspectDragNone = 0,
    kPerspectDragMove = 1,
    kPerspectDragCorner = 2,
};

// The quadrilateral editor over the taken picture: a transparent view whose coordinates are
// the picture's pixels (origin bottom left, y up), laid on the picture with the same fit and
// zoom mapping as the picture view and the canvas. The user drags a corner or the whole shape
// with the mouse, or picks a corner with Tab and moves it with the arrow keys; every move posts
// "OVNPerspectiveChanged" with the view as its object before the event returns. GUI thread only.
class OVNPerspectView : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr const char* kPerspectiveChangedNotification = "OVNPerspectiveChanged";

    explicit OVNPerspectView(QWidget* parent = nullptr);
    ~OVNPerspectView() override;

    // Made on first use: stroke width 5 in the scanner's green.
    OVNPerspect* currentPerspect();

    QImage image() const { return image_; }
    void setImage(const QImage& image);
    QSizeF canvasSize() const { return canvasSize_; }
    void setCanvasSize(QSizeF size);
    // Stored only; the next updateBounds applies them.
    double relScale() const { return relScale_; }
    void setRelScale(double scale) { relScale_ = scale; }
    QPointF anchor() const { return anchor_; }
    void setAnchor(QPointF anchor) { anchor_ = anchor; }
    // The scanner shows its pictures fitted; a host that fills passes Fill.
    ViewFitMode fitMode() const { return fitMode_; }
    void setFitMode(ViewFitMode mode) { fitMode_ = mode; }

    // Recomputes the coordinate system and the shared handle size.
    void updateBounds();
    // The part of the picture plane the view shows.
    QRectF bounds() const { return bounds_; }
    // Screen points per picture pixel.
    double scale() const { return scale_; }

    // The quadrilateral when the point hits a handle or its inside; the handle (0 inside) goes
    // to `handle`, which is left alone on a miss.
    OVNPerspect* hitGraphicUnderPoint(QPointF point, int* handle);

    int mouseDragType() const { return mouseDragType_; }
    int resizingHandle() const { return resizingHandle_; }
    QPointF lastMouseLocation() const { return lastMouseLocation_; }

    // The corner the keyboard moves: 1, 3, 6 or 8, or 0 when none is chosen.
    int selectedCorner() const { return selectedCorner_; }
    void setSelectedCorner(int handle);
    // Moves the chosen corner by whole screen points and reports the change.
    void moveSelectedCornerByScreenPoints(QPointF points);
    // The corner's square on screen, in viewport coordinates.
    QRectF cornerRectInViewport(int handle) const;

    // The mouse, in picture coordinates.
    void mouseDown(QPointF point);
    void mouseDragged(QPointF point);
    void mouseUp();
    void mouseMoved(QPointF point);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // With a corner selected the arrows move it, before the window's arrows that pan the picture.
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPointF pictureLocation(QPointF viewportPosition) const;
    void setNeedsDisplayInRect(QRectF pictureRect);
    void postChange();
    void notifyAccessibleFocus();

    std::unique_ptr<OVNPerspect> currentPerspect_;
    QImage image_;
    double relScale_ = 1.0;
    QPointF anchor_ { 0.5, 0.5 };
    QSizeF canvasSize_ { 1920, 1080 };
    ViewFitMode fitMode_ = ViewFitMode::Fit;
    QRectF bounds_;
    double scale_ = 1.0;
    int mouseDragType_ = kPerspectDragNone;
    int resizingHandle_ = 0;
    QPointF lastMouseLocation_;
    int selectedCorner_ = 0;
};

} // namespace vistrel
