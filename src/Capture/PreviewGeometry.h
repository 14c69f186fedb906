#pragma once

#include <QPointF>
#include <QRect>
#include <QSizeF>

namespace vistrel {

enum class ViewFitMode {
    Fit, // the whole picture inside the view
    Fill, // the view covered by the picture
};

// Where a picture region of size `source` lands in a view of size `view`: scaled by the fit or
// fill ratio times `relScale`, the `anchor` fraction of the region at the view's centre, and
// rounded outward to whole pixels. Both sizes and the result use the view's own pixels with the
// origin at the bottom left. An empty view or region gives an empty rectangle.
QRect previewDestinationRect(QSizeF view, QSizeF source, ViewFitMode mode, double relScale, QPointF anchor);

} // namespace vistrel
