/*
 * Places a scaled picture region in a view so that its anchor point falls on the view's centre.
 */
#include "Capture/PreviewGeometry.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace vistrel {

QRect previewDestinationRect(QSizeF view, QSizeF source, ViewFitMode mode, double relScale, QPointF anchor)
{
    if (view.isEmpty() || source.isEmpty())
        return {};
    const double widthRatio = view.width() / source.width();
    const double heightRatio = view.height() / source.height();
    // A 1600x900 source in an 800x600 view has ratios 0.5 and 0.667: Fit gives 800x450, and anchor
    // (0.5, 0.5) puts its origin at (0, 75).
    const double scale = (mode == ViewFitMode::Fill ? std::max(widthRatio, heightRatio) : std::min(widthRatio, heightRatio)) * relScale;
    // Written as a negation so that NaN is rejected too.
    if (!(scale > 0) || !std::isfinite(scale))
        return {};
    const QSizeF size(scale * source.width(), scale * source.height());
    const QPointF origin(view.width() * 0.5 - anchor.x() * size.width(), view.height() * 0.5 - anchor.y() * size.height());
    // toAlignedRect is the smallest integral rectangle that contains the exact one.
    return QRectF(origin, size).toAlignedRect();
}

} // namespace vistrel
