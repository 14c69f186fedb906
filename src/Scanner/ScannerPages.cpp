/*
 * Computes the scanner's page geometry and pictures without keeping any state. The rotation count
 * is first reduced to 0 to 3 quarter turns, and both the orientation of the displayed page and its
 * size are taken from that, so the two agree. The quadrilaterals are in y-up picture coordinates,
 * while the annotations are painted on a QImage, whose y runs down.
 */
#include "Scanner/ScannerPages.h"

#include <QPainter>

namespace vistrel {

int ScannerPages::quarterTurns(std::int64_t effectRotate)
{
    // The remainder keeps the sign in C++, so 4 is added and the remainder taken again: −5 gives
    // −1, then 3; 5 gives 1, then 5, then 1.
    return static_cast<int>(((effectRotate % 4) + 4) % 4);
}

int ScannerPages::orientationForRotate(std::int64_t effectRotate)
{
    static constexpr int kOrientations[4] = { 1, 6, 3, 8 };
    return kOrientations[quarterTurns(effectRotate)];
}

FilterQuad ScannerPages::initialQuad(const QRectF& extent)
{
    // An extent of 800 × 400 at the origin gives corners at x 100 and 700 and y 50 and 350.
    const QRectF r
        = extent.adjusted(extent.width() / 8, extent.height() / 8, -extent.width() / 8, -extent.height() / 8);
    // y grows upwards: the top of the picture is the rectangle's larger y.
    return { { r.left(), r.bottom() }, { r.right(), r.bottom() }, { r.left(), r.top() }, { r.right(), r.top() } };
}

FilterQuad ScannerPages::wholeQuad(const QRectF& extent)
{
    return { { extent.left(), extent.bottom() }, { extent.right(), extent.bottom() }, { extent.left(), extent.top() },
        { extent.right(), extent.top() } };
}

FilterImage ScannerPages::displayedPage(
    const FilterImage& page, std::int64_t effectRotate, const ImageEnhancement& enhancement, double scale)
{
    if (page.isNull())
        return page;
    const int orientation = orientationForRotate(effectRotate);
    const FilterImage turned = orientation == 1 ? page : page.imageByApplyingOrientation(orientation);
    return enhancement.apply(turned, scale);
}

QSizeF ScannerPages::displayedPageSize(const FilterImage& page, std::int64_t effectRotate)
{
    if (page.isNull())
        return {};
    const QSizeF size = page.extent().size();
    return quarterTurns(effectRotate) % 2 ? size.transposed() : size;
}

QImage ScannerPages::pageWithAnnotations(const QImage& page, const QImage& annotations)
{
    if (page.isNull() || annotations.isNull())
        return page;
    QImage composed(page.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage does not take over the page's resolution, and painting does not copy it.
    composed.setDotsPerMeterX(page.dotsPerMeterX());
    composed.setDotsPerMeterY(page.dotsPerMeterY());
    QPainter painter(&composed);
    // The new image's pixels are uninitialised, so the page must replace them, not be blended with
    // them; only the annotations are blended.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(page.size())), page);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(page.size())), annotations);
    return composed;
}

} // namespace vistrel
