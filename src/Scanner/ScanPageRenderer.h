#pragma once

#include "Platform/Image/FilterImage.h"

#include <QSizeF>

namespace vistrel {

// The pictures of the scanner at the size they are needed. While the user drags a corner or a
// slider, the masked picture and the page are rendered for the screen (a few hundred thousand
// pixels); the full-size page is rendered only for straightening, export, text recognition and
// snapshots. Both come from the same chain, the preview scaled, so they agree. While sliders
// move only the enhancement changes: the view-size page is kept rendered
// (FilterImage::renderedImage) and only enhanced again. Any thread.
class ScanPageRenderer {
public:
    // Corners farther out than this (in pixels) make no page.
    static constexpr double kMaximumCoordinate = 1.0e6;
    // A page whose longer side or whose area would exceed these is made smaller to fit, so
    // that a corner dragged far off the picture cannot ask for gigabytes. (An A4 page at
    // 600 dpi has 35 million pixels.)
    static constexpr double kMaximumPageSide = 16384;
    static constexpr double kMaximumPagePixels = 64.0e6;

    // The scale (at most 1) at which content of `content` pixels fits `viewPixels`; 1 when
    // either is empty.
    static double previewScale(QSizeF content, QSizeF viewPixels);

    // The picture darkened outside the quadrilateral: 90 % black composited over everything but
    // the quadrilateral's inside, which keeps its pixels. `scale` shrinks the result (the quad
    // stays in the full picture's pixels).
    static FilterImage maskedPicture(const FilterImage& picture, const FilterQuad& quad, double scale = 1.0);
    // The picture at `scale`, rendered once and kept while the corners move.
    static FilterImage previewPicture(const FilterImage& picture, double scale);
    // As maskedPicture, over a preview made by previewPicture at the same scale.
    static FilterImage maskedPreview(const FilterImage& preview, const FilterQuad& quad, double scale);

    // The quadrilateral's content as an upright page, scaled by `scale`. Corners beyond the
    // picture take in transparent area; a degenerate quadrilateral, a corner that is not a
    // number or one beyond kMaximumCoordinate gives an empty image.
    static FilterImage straightenedPage(const FilterImage& picture, const FilterQuad& quad, double scale = 1.0);

    static FilterQuad scaledQuad(const FilterQuad& quad, double scale);
};

} // namespace vistrel
