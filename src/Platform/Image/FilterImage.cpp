/*
 * Builds immutable filter graphs: an operation wraps the current node in a new shared one and
 * computes no pixels, and a null image stays null through all of them. Geometry is settled here,
 * as matrices that carry source points to result points with y up, while the nodes work out the
 * pixels. Evaluation starts in render, toQImage and renderedImage, which wrap their target memory
 * in a cv::Mat and pass it to FilterNode::renderRegionInBands.
 */
#include "Platform/Image/FilterImage.h"

#include "Platform/Image/FilterNode.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace vistrel {

namespace {

// Finite on purpose, so that QRectF arithmetic yields no infinities or NaN. The infinite extent
// runs from -5e29 to 5e29 on both axes, and the render calls refuse a width of 5e29 or more.
constexpr double kInfiniteSide = 1e30;

// QTransform multiplies row vectors and OpenCV column vectors, so the matrix is transposed: the
// shift of fromTranslate(5, 7), kept in m31 and m32, ends up in the last column.
cv::Matx33d toMatrix(const QTransform& t)
{
    return { t.m11(), t.m21(), t.m31(), t.m12(), t.m22(), t.m32(), t.m13(), t.m23(), t.m33() };
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Both arrays must name their corners in the same order, since the pairs are matched by index.
cv::Matx33d homography(const std::array<QPointF, 4>& from, const std::array<QPointF, 4>& to)
{
    cv::Point2f source[4], target[4];
    for (int i = 0; i < 4; ++i) {
        source[i] = cv::Point2f(float(from[i].x()), float(from[i].y()));
        target[i] = cv::Point2f(float(to[i].x()), float(to[i].y()));
    }
    const cv::Mat m = cv::getPerspectiveTransform(source, target);
    return cv::Matx33d(m.ptr<double>());
}

// Three corners on one line (or on one point) leave no map between the quadrilateral and a
// rectangle.
bool hasThreeCornersInLine(const FilterQuad& q)
{
    // The corners go round the outline here, unlike the field order of FilterQuad, so that
    // neighbours in the array share an edge.
    const QPointF p[4] = { q.topLeft, q.topRight, q.bottomRight, q.bottomLeft };
    double size = 0;
    for (int i = 0; i < 4; ++i)
        size = std::max(size, distance(p[i], p[(i + 1) % 4]));
    // Leaves out one corner at a time; cross is twice the area of the triangle of the other three.
    // The limit grows with the square of the longest edge, so the verdict does not depend on
    // scale: with an edge of 1000, cross must exceed 0.001.
    for (int skip = 0; skip < 4; ++skip) {
        const QPointF& a = p[(skip + 1) % 4];
        const QPointF& b = p[(skip + 2) % 4];
        const QPointF& c = p[(skip + 3) % 4];
        const double cross = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
        // Written as a negation so that a NaN coordinate counts as a line. Four equal corners also
        // end here, as 0 > 0 is false.
        if (!(std::fabs(cross) > 1e-9 * size * size))
            return true;
    }
    return false;
}

// A map that sends no point beyond the numbers.
bool isUsable(const cv::Matx33d& h)
{
    for (int i = 0; i < 9; ++i)
        if (!std::isfinite(h.val[i]))
            return false;
    // WarpNode::render inverts this matrix, which a determinant near zero does not allow.
    const double det = cv::determinant(h);
    return std::isfinite(det) && std::fabs(det) > 1e-12;
}

} // namespace

FilterImage::FilterImage(std::shared_ptr<const FilterNode> node)
    : node_(std::move(node))
{
}

FilterImage FilterImage::fromPixelBuffer(PixelBufferRef buffer)
{
    if (!buffer)
        return {};
    return FilterImage(std::make_shared<RasterNode>(std::move(buffer)));
}

FilterImage FilterImage::fromQImage(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PixelBufferRef buffer = PixelBuffer::create(argb.width(), argb.height());
    if (!buffer)
        return {};
    // Goes row by row because the two row strides may differ; just the visible width × 4 bytes are
    // copied.
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(buffer->row(y), argb.constScanLine(y), std::size_t(argb.width()) * 4);
    return fromPixelBuffer(std::move(buffer));
}

FilterImage FilterImage::imageWithColor(const QColor& color)
{
    // Nodes work on premultiplied BGRA bytes, so colours are scaled by alpha and listed blue
    // first: half-opaque red becomes (0, 0, 128, 128).
    const QColor rgb = color.toRgb();
    const double a = rgb.alphaF();
    return FilterImage(std::make_shared<ColorNode>(cv::Scalar(std::round(rgb.blueF() * a * 255),
        std::round(rgb.greenF() * a * 255), std::round(rgb.redF() * a * 255), std::round(a * 255))));
}

bool FilterImage::isInfinite() const
{
    return node_ && node_->isInfinite();
}

QRectF FilterImage::infiniteRect()
{
    return QRectF(-kInfiniteSide / 2, -kInfiniteSide / 2, kInfiniteSide, kInfiniteSide);
}

QRectF FilterImage::extent() const
{
    if (!node_)
        return QRectF();
    return node_->isInfinite() ? infiniteRect() : node_->extent();
}

FilterImage FilterImage::imageByApplyingTransform(const QTransform& transform) const
{
    if (!node_)
        return {};
    // An identity adds no node, so sourcePixelBuffer can still find an untouched frame.
    if (transform.isIdentity())
        return *this;
    return FilterImage(WarpNode::make(node_, toMatrix(transform)));
}

FilterImage FilterImage::imageByCroppingToRect(const QRectF& rect) const
{
    if (!node_)
        return {};
    return FilterImage(std::make_shared<CropNode>(node_, rect));
}

FilterImage FilterImage::imageByCompositingOverImage(const FilterImage& background) const
{
    if (!node_)
        return {};
    if (!background.node_)
        return *this;
    return FilterImage(std::make_shared<CompositeNode>(node_, background.node_, CompositeNode::Operator::SourceOver));
}

FilterImage FilterImage::imageByApplyingOrientation(int orientation) const
{
    int clockwiseQuarterTurns = 0;
    switch (orientation) {
    case 6:
        clockwiseQuarterTurns = 1;
        break;
    case 3:
        clockwiseQuarterTurns = 2;
        break;
    case 8:
        clockwiseQuarterTurns = 3;
        break;
    default:
        return *this;
    }
    // An infinite image has no corner that could be put back in place after the turn.
    if (!node_ || node_->isInfinite())
        return *this;
    QTransform turn;
    // With y up a positive QTransform angle turns counterclockwise, hence the minus sign. A 400 ×
    // 300 image at the origin with orientation 6 lands on x 0…300, y -400…0; the shift by (0, 400)
    // that follows restores its origin.
    turn.rotate(-90.0 * clockwiseQuarterTurns);
    const QRectF from = extent();
    const QRectF turned = turn.mapRect(from);
    // QTransform::rotate by multiples of 90° is exact, so the pixels land on whole positions.
    return imageByApplyingTransform(turn * QTransform::fromTranslate(from.x() - turned.x(), from.y() - turned.y()));
}

FilterImage FilterImage::applyingAffineTransform(const QTransform& transform) const
{
    return imageByApplyingTransform(transform);
}

FilterImage FilterImage::applyingExposureAdjust(double ev) const
{
    if (!node_)
        return {};
    return FilterImage(
        std::make_shared<PointNode>(node_, PointNode::Kind::Exposure, PointNode::Parameters { .ev = ev }));
}

FilterImage FilterImage::applyingPerspectiveTransform(const FilterQuad& quad) const
{
    if (!node_ || node_->isInfinite())
        return {};
    if (hasThreeCornersInLine(quad))
        return {};
    const QRectF e = extent();
    // QRectF's top() is the smaller y, which is the lower edge with y up, so the picture's top
    // corners come from e.bottom().
    const cv::Matx33d h = homography({ QPointF(e.left(), e.bottom()), QPointF(e.right(), e.bottom()),
                                         QPointF(e.left(), e.top()), QPointF(e.right(), e.top()) },
        { quad.topLeft, quad.topRight, quad.bottomLeft, quad.bottomRight });
    if (!isUsable(h))
        return {};
    QPolygonF polygon;
    polygon << quad.topLeft << quad.topRight << quad.bottomRight << quad.bottomLeft;
    return FilterImage(std::make_shared<WarpNode>(node_, h, polygon.boundingRect()));
}

FilterImage FilterImage::applyingSourceOutCompositing(const FilterImage& background) const
{
    if (!node_)
        return {};
    if (!background.node_)
        return *this;
    return FilterImage(std::make_shared<CompositeNode>(node_, background.node_, CompositeNode::Operator::SourceOut));
}

// An infinite image is accepted here, unlike in applyingPerspectiveTransform, because the
// quadrilateral supplies the finite corners.
FilterImage FilterImage::applyingPerspectiveCorrection(const FilterQuad& quad) const
{
    if (!node_)
        return {};
    // Rounded so that the result covers whole pixels: edges of 400.4 and 380 give a width of 400.
    const double width
        = std::round(std::max(distance(quad.topLeft, quad.topRight), distance(quad.bottomLeft, quad.bottomRight)));
    const double height
        = std::round(std::max(distance(quad.topLeft, quad.bottomLeft), distance(quad.topRight, quad.bottomRight)));
    // Edges shorter than half a pixel round to 0 and give the null image; the negation catches NaN
    // as well.
    if (!(width >= 1 && height >= 1) || hasThreeCornersInLine(quad))
        return {};
    // The output's upper edge is at y = height, so the top corners map there and the bottom ones
    // to y = 0.
    const cv::Matx33d h = homography({ quad.topLeft, quad.topRight, quad.bottomLeft, quad.bottomRight },
        { QPointF(0, height), QPointF(width, height), QPointF(0, 0), QPointF(width, 0) });
    if (!isUsable(h))
        return {};
    return FilterImage(std::make_shared<WarpNode>(node_, h, QRectF(0, 0, width, height)));
}

FilterImage FilterImage::applyingColorControls(double brightness, double contrast, double saturation) const
{
    if (!node_)
        return {};
    return FilterImage(std::make_shared<PointNode>(node_, PointNode::Kind::ColorControls,
        PointNode::Parameters { .brightness = brightness, .contrast = contrast, .saturation = saturation }));
}

FilterImage FilterImage::applyingUnsharpMask(double radius, double intensity) const
{
    if (!node_)
        return {};
    return FilterImage(std::make_shared<UnsharpMaskNode>(node_, radius, intensity));
}

FilterImage FilterImage::applyingColorInvert() const
{
    if (!node_)
        return {};
    return FilterImage(std::make_shared<PointNode>(node_, PointNode::Kind::Invert, PointNode::Parameters {}));
}

bool FilterImage::render(PixelBuffer& buffer, const QRectF& bounds) const
{
    if (!node_ || bounds.isEmpty() || bounds.width() >= kInfiniteSide / 2)
        return false;
    PixelRegion region = PixelRegion::enclosing(bounds);
    const int width = std::min(region.width, buffer.width());
    const int height = std::min(region.height, buffer.height());
    // When the buffer is shorter than the bounds, the upper rows are kept. Bounds of 100 × 80 at
    // the origin and a buffer 60 rows high give y = 20 and height 60, so buffer row 0 still shows
    // the top of the bounds.
    region = { region.x, region.y + region.height - height, width, height };
    // The matrix borrows the buffer's memory, so what the nodes write lands there without a copy.
    cv::Mat out(height, width, CV_8UC4, buffer.baseAddress(), buffer.bytesPerRow());
    FilterNode::renderRegionInBands(*node_, region, out);
    return true;
}

QImage FilterImage::toQImage(const QRectF& rect) const
{
    if (!node_ || rect.isEmpty() || rect.width() >= kInfiniteSide / 2)
        return {};
    const PixelRegion region = PixelRegion::enclosing(rect);
    QImage image(region.width, region.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // On little-endian machines this QImage format stores its bytes as B, G, R, A, the order the
    // nodes write.
    cv::Mat out(region.height, region.width, CV_8UC4, image.bits(), image.bytesPerLine());
    FilterNode::renderRegionInBands(*node_, region, out);
    return image;
}

FilterImage FilterImage::renderedImage() const
{
    if (!node_ || node_->isInfinite())
        return {};
    const PixelRegion region = PixelRegion::enclosing(extent());
    if (region.isEmpty())
        return {};
    PixelBufferRef buffer = PixelBuffer::create(region.width, region.height);
    if (!buffer)
        return {};
    cv::Mat out(region.height, region.width, CV_8UC4, buffer->baseAddress(), buffer->bytesPerRow());
    FilterNode::renderRegionInBands(*node_, region, out);
    const FilterImage rendered = fromPixelBuffer(std::move(buffer));
    // The buffer starts at (0, 0), so an extent elsewhere needs a shift back, by whole pixels and
    // thus without blurring. With no shift the result stays a plain raster that sourcePixelBuffer
    // can hand out.
    if (region.x == 0 && region.y == 0)
        return rendered;
    return rendered.imageByApplyingTransform(QTransform::fromTranslate(region.x, region.y));
}

PixelBufferRef FilterImage::sourcePixelBuffer() const
{
    return node_ ? node_->sourcePixelBuffer() : PixelBufferRef();
}

void FilterImage::setMaximumThreadCount(int threads)
{
    // OpenCV takes 0 as "no threading" and a negative number as its default, so 0 is translated.
    // renderRegionInBands reads this setting to choose its number of bands.
    cv::setNumThreads(threads == 0 ? -1 : threads);
}

} // namespace vistrel
