/*
 * Draws the picture with everything outside a quadrilateral darkened, and cuts the quadrilateral
 * out as an upright page. For repeated drawing, previewPicture makes the scaled picture once and
 * maskedPreview shades it for a given quadrilateral; maskedPicture does both steps in one call.
 * Quadrilaterals are passed in unscaled picture coordinates throughout.
 */
#include "Scanner/ScanPageRenderer.h"

#include <QColor>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
constexpr double kShadeAlpha = 0.9;

bool isFiniteQuad(const FilterQuad& q)
{
    for (const QPointF& p : { q.topLeft, q.topRight, q.bottomLeft, q.bottomRight }) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            return false;
        }
    }
    return true;
}

bool isWithinReach(const FilterQuad& q)
{
    const double limit = ScanPageRenderer::kMaximumCoordinate;
    for (const QPointF& p : { q.topLeft, q.topRight, q.bottomLeft, q.bottomRight }) {
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // too.
        if (!(std::fabs(p.x()) <= limit) || !(std::fabs(p.y()) <= limit)) {
            return false;
        }
    }
    return true;
}

QPointF clamped(QPointF p)
{
    const double limit = ScanPageRenderer::kMaximumCoordinate;
    return { std::clamp(p.x(), -limit, limit), std::clamp(p.y(), -limit, limit) };
}
} // namespace

double ScanPageRenderer::previewScale(QSizeF content, QSizeF viewPixels)
{
    if (content.isEmpty() || viewPixels.isEmpty()) {
        return 1.0;
    }
    // The tighter side decides and 1.0 keeps small pictures from being enlarged: 4000 × 3000 in a
    // 1000 × 1000 view gives min(1, 0.25, 0.33) = 0.25.
    return std::min({ 1.0, viewPixels.width() / content.width(), viewPixels.height() / content.height() });
}

FilterQuad ScanPageRenderer::scaledQuad(const FilterQuad& quad, double scale)
{
    return { quad.topLeft * scale, quad.topRight * scale, quad.bottomLeft * scale, quad.bottomRight * scale };
}

FilterImage ScanPageRenderer::maskedPicture(const FilterImage& picture, const FilterQuad& quad, double scale)
{
    if (picture.isNull() || !(scale > 0)) {
        return {};
    }
    // Scaling the picture first keeps every later step at the size that is shown.
    return maskedPreview(
        scale == 1.0 ? picture : picture.imageByApplyingTransform(QTransform::fromScale(scale, scale)), quad, scale);
}

FilterImage ScanPageRenderer::previewPicture(const FilterImage& picture, double scale)
{
    if (picture.isNull() || !(scale > 0)) {
        return {};
    }
    return picture.imageByApplyingTransform(QTransform::fromScale(scale, scale)).renderedImage();
}

FilterImage ScanPageRenderer::maskedPreview(const FilterImage& shown, const FilterQuad& quad, double scale)
{
    if (shown.isNull() || shown.extent().isEmpty() || !(scale > 0)) {
        return {};
    }
    if (!isFiniteQuad(quad)) {
        // With no usable shape the picture is returned unshaded rather than not at all.
        return shown;
    }
    const QRectF extent = shown.extent();
    // Far beyond the picture a corner's exact place no longer shows.
    const FilterQuad reach { clamped(quad.topLeft), clamped(quad.topRight), clamped(quad.bottomLeft),
        clamped(quad.bottomRight) };
    // A white rectangle of the picture's size, warped onto the quadrilateral. The corners are
    // clamped first, in picture units, and then scaled to match the shown picture.
    const FilterImage inside
        = FilterImage::imageWithColor(Qt::white).imageByCroppingToRect(extent).applyingPerspectiveTransform(
            scaledQuad(reach, scale));
    // Source-out keeps the dark layer only where the white shape is absent, so the inside of the
    // quadrilateral stays at full brightness.
    const FilterImage shade = FilterImage::imageWithColor(QColor::fromRgbF(0, 0, 0, kShadeAlpha))
                                  .imageByCroppingToRect(extent)
                                  .applyingSourceOutCompositing(inside);
    return shade.imageByCompositingOverImage(shown);
}

FilterImage ScanPageRenderer::straightenedPage(const FilterImage& picture, const FilterQuad& quad, double scale)
{
    // Corners out of range are refused here, not clamped as in the preview, because moving one
    // would change the resulting page.
    if (!isWithinReach(quad) || !(scale > 0)) {
        return {};
    }
    const FilterImage page = picture.applyingPerspectiveCorrection(quad);
    if (page.isNull()) {
        return page;
    }
    const QSizeF size = page.extent().size() * scale;
    const double side = std::max(size.width(), size.height());
    const double pixels = size.width() * size.height();
    // Lowers the scale until both limits hold. The pixel count grows with the square of the scale,
    // hence the root: a page with four times the allowed pixels is halved on each side.
    scale *= std::min({ 1.0, kMaximumPageSide / side, std::sqrt(kMaximumPagePixels / pixels) });
    if (scale == 1.0) {
        return page;
    }
    return page.imageByApplyingTransform(QTransform::fromScale(scale, scale));
}

} // namespace vistrel
