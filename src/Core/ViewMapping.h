#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace vistrel {

enum class ViewFitMode {
    Fit, // the whole content inside the view
    Fill, // the view covered by the content
};

// Where a view asks whether its content fits or fills it (the application's choice).
using ViewFitModeSource = std::function<ViewFitMode()>;

// How content of some size is shown in a view: scaled by the fit or fill ratio (the base scale)
// times a relative zoom, with the `anchor` fraction of the content at the view's centre. The
// picture view, the canvas and the perspective view all use it, so that the annotations lie
// exactly on the picture. View and content coordinates run in the same directions (both y up
// or both y down); one content unit is `scale()` view units.
class ViewMapping {
public:
    // Nothing when the view or the content is empty or the scale is not a positive number.
    static std::optional<ViewMapping> make(
        QSizeF view, QSizeF content, ViewFitMode mode, double relScale, QPointF anchor);

    double baseScale() const { return baseScale_; }
    double scale() const { return scale_; }
    // The whole content, in view coordinates.
    QRectF contentRectInView() const;
    // The whole view, in content coordinates.
    QRectF viewRectInContent() const;

    QPointF anchor() const { return anchor_; }
    // The anchor after the content was dragged by `viewDelta` (view units), held where the
    // content still covers the view: along an axis where the content is larger than the view no
    // gap opens at either edge; along one where it fits, the content stays centred.
    QPointF pannedAnchor(QPointF viewDelta) const;

private:
    ViewMapping(QSizeF view, QSizeF content, double baseScale, double scale, QPointF anchor);

    QSizeF view_;
    QSizeF content_;
    double baseScale_;
    double scale_;
    QPointF anchor_;
};

} // namespace vistrel
