#pragma once

#include "Platform/Image/FilterImage.h"
#include "Scanner/ImageEnhancement.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <cstdint>

namespace vistrel {

// The scanner's pictures as values: the first quadrilateral laid over a taken picture, the page
// shown after turning and enhancing, and the exported page with the annotations on it. Any thread.
class ScannerPages {
public:
    // The quarter turns brought into 0…3 (−1 gives 3).
    static int quarterTurns(std::int64_t effectRotate);
    // The EXIF orientation (TIFF tag 274) of the turns: 1 unchanged, 6, 3 and 8 for one, two and
    // three quarter turns clockwise.
    static int orientationForRotate(std::int64_t effectRotate);

    // The extent inset by an eighth of its width on the left and right and of its height at the
    // bottom and top.
    static FilterQuad initialQuad(const QRectF& extent);
    // The corners of the whole extent.
    static FilterQuad wholeQuad(const QRectF& extent);

    // The page turned by the quarter turns, then enhanced. `scale` is the page's size against the
    // full-size page, so that a preview shows what the full page will show.
    static FilterImage displayedPage(
        const FilterImage& page, std::int64_t effectRotate, const ImageEnhancement& enhancement, double scale = 1.0);
    // The size of the displayed page at full size: the page's, its sides swapped by odd turns.
    static QSizeF displayedPageSize(const FilterImage& page, std::int64_t effectRotate);

    // The annotations (a picture of the whole canvas) stretched over the whole page; the result
    // has the page's pixel size. The page alone when there are no annotations.
    static QImage pageWithAnnotations(const QImage& page, const QImage& annotations);
};

} // namespace vistrel
