#pragma once

#include "Platform/Image/FilterImage.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <optional>

namespace vistrel {

// A transparent layer over the live picture that draws the page outline found in it, placed as
// the picture view places the frame (fitted, zoomed by relScale about the anchor). It takes no
// mouse or keyboard input. GUI thread only.
class ScannerOutlineOverlay : public QWidget {
    Q_OBJECT
public:
    explicit ScannerOutlineOverlay(QWidget* parent = nullptr);

    // Corners in the frame's pixels (origin bottom left); nothing draws no outline. `shown` is
    // the part of the frame the picture view fits into the view (the effect rectangle, in the
    // same pixels); empty for the whole frame.
    void setOutline(const std::optional<FilterQuad>& outline, QSizeF frameSize, QRectF shown = QRectF());
    // The picture view's relative zoom and anchor (y upwards).
    void setPlacement(double relScale, QPointF anchor);

    bool hasOutline() const { return outline_.has_value(); }
    // The outline in this widget's coordinates; empty without one.
    QPolygonF outlineInView() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<FilterQuad> outline_;
    QSizeF frameSize_;
    QRectF shown_;
    double relScale_ = 1.0;
    QPointF anchor_ { 0.5, 0.5 };
};

} // namespace vistrel
