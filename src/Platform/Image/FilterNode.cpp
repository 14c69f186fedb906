/*
 * Computes the pixels of a filter graph by pulling: a node asked for a region obtains what it
 * needs from its children, then writes premultiplied BGRA into the given matrix. Regions are whole
 * pixels with y up, while matrix row 0 is the top, so row offsets are measured between upper
 * edges. renderRegion clears what lies outside a node's extent before the node draws, and
 * renderRegionInBands spreads a region over threads. Several bands may run through one node at
 * once, so render methods are const and keep their scratch data in locals.
 */
#include "Platform/Image/FilterNode.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel {

namespace {

// Absorbs rounding noise left by transforms: a left edge at 99.9999999 or a right edge at
// 100.0000001 counts as 100, so no extra column of pixels appears.
constexpr double kEdgeTolerance = 1e-6;

// Image coordinates → the matrix coordinates of `region` (pixel centres on whole numbers,
// row 0 at the top).
cv::Matx33d imageToMatrix(const PixelRegion& region)
{
    // For a region at (10, 20) of size 4 × 3 the centre of its top-left pixel, (10.5, 22.5), goes
    // to column 0, row 0. The y scale of -1 turns upward y into downward rows.
    return { 1, 0, -region.x - 0.5, 0, -1, region.y + region.height - 0.5, 0, 0, 1 };
}

// The inverse of imageToMatrix: in the same example column 0, row 0 goes back to (10.5, 22.5).
cv::Matx33d matrixToImage(const PixelRegion& region)
{
    return { 1, 0, region.x + 0.5, 0, -1, region.y + region.height - 0.5, 0, 0, 1 };
}

// Exact comparison is enough: an affine QTransform brings exactly 0, 0, 1 in this row and products
// of such matrices keep it. A homography that is merely close takes the general perspective path.
bool isAffine(const cv::Matx33d& m)
{
    return m(2, 0) == 0 && m(2, 1) == 0 && m(2, 2) == 1;
}

QRectF boundingBox(const std::array<cv::Point2d, 4>& points)
{
    double left = points[0].x, right = points[0].x, bottom = points[0].y, top = points[0].y;
    for (const auto& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return QRectF(left, bottom, right - left, top - bottom);
}

// False when a point falls on or behind the projective horizon.
bool mapPoint(const cv::Matx33d& m, double x, double y, cv::Point2d& out)
{
    const cv::Vec3d p = m * cv::Vec3d(x, y, 1);
    // A weight near zero would throw the point towards infinity and a negative one would mirror it
    // to the other side.
    if (p[2] <= 1e-12)
        return false;
    out = { p[0] / p[2], p[1] / p[2] };
    return true;
}

std::array<cv::Point2d, 4> corners(const QRectF& r)
{
    return { cv::Point2d(r.left(), r.top()), cv::Point2d(r.right(), r.top()), cv::Point2d(r.left(), r.bottom()),
        cv::Point2d(r.right(), r.bottom()) };
}

// A projective map keeps straight lines straight, so while the four corners stay in front of the
// horizon, the box around their images holds the whole mapped rectangle. One corner beyond it
// makes the shape unbounded; then ok is false and the box is empty.
QRectF mappedBoundingBox(const cv::Matx33d& m, const QRectF& rect, bool* ok)
{
    std::array<cv::Point2d, 4> mapped;
    const auto source = corners(rect);
    *ok = true;
    for (int i = 0; i < 4; ++i)
        *ok = *ok && mapPoint(m, source[i].x, source[i].y, mapped[i]);
    return *ok ? boundingBox(mapped) : QRectF();
}

inline std::uint8_t clampByte(double v)
{
    return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// The sRGB transfer curve for values in 0…1, straight near black and a power above. Light adds and
// scales correctly only in the linear values.
double srgbToLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c)
{
    // Exposure can push a linear value past 1; it is cut to white here, before the power.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

} // namespace

// Rounds outwards to whole pixels: x from 0.3 to 2.8 gives left 0 and width 3. QRectF's top() is
// the smaller y and therefore becomes the bottom.
PixelRegion PixelRegion::enclosing(const QRectF& rect)
{
    const double left = std::floor(rect.left() + kEdgeTolerance);
    const double bottom = std::floor(rect.top() + kEdgeTolerance);
    const double right = std::ceil(rect.right() - kEdgeTolerance);
    const double top = std::ceil(rect.bottom() - kEdgeTolerance);
    // Beyond a billion pixels no picture can be rendered; such a rectangle holds nothing.
    constexpr double kLimit = 1 << 30;
    // The limit also keeps edges and sizes within int, and the negated form sends NaN edges the
    // same way.
    if (!(std::fabs(left) < kLimit && std::fabs(right) < kLimit && std::fabs(bottom) < kLimit
            && std::fabs(top) < kLimit))
        return {};
    return { int(left), int(bottom), int(std::max(0.0, right - left)), int(std::max(0.0, top - bottom)) };
}

PixelRegion PixelRegion::intersected(const PixelRegion& o) const
{
    const int left = std::max(x, o.x), bottom = std::max(y, o.y);
    const int right = std::min(x + width, o.x + o.width), top = std::min(y + height, o.y + o.height);
    // Regions that do not meet give a size of 0 instead of a negative one, so the result can be
    // tested and used as a size directly.
    return { left, bottom, std::max(0, right - left), std::max(0, top - bottom) };
}

// Meant for opaque pixels, whose stored bytes are the plain colours; the costly powers are then
// computed 256 times per table instead of per pixel. With ev = 1, 128 becomes linear 0.216,
// doubles to 0.432 and returns as 176.
ExposureTable::ExposureTable(double ev)
{
    const double gain = std::exp2(ev);
    for (int i = 0; i < 256; ++i)
        map[i] = clampByte(255 * linearToSrgb(srgbToLinear(i / 255.0) * gain));
}

FilterNode::FilterNode(const QRectF& extent, bool infinite)
    : extent_(extent)
    , infinite_(infinite)
{
}

FilterNode::~FilterNode() = default;

bool FilterNode::pixelsInPlace(const PixelRegion&, cv::Mat&) const
{
    // By default a node has no stored pixels to lend, and the caller renders into a matrix of its
    // own.
    return false;
}

void FilterNode::renderRegionInBands(const FilterNode& node, const PixelRegion& region, cv::Mat& out)
{
    // Bands of a few dozen rows at least, so that margins (blur, bilinear taps) stay small
    // beside the band; several per thread, so that uneven bands even out.
    constexpr int kMinimumBandRows = 32;
    const int threads = std::max(1, cv::getNumThreads());
    // With 8 threads, 1080 rows would give 33 bands and are held to 32. Fewer than 64 rows make
    // one band, drawn on the calling thread.
    const int bands = std::clamp(region.height / kMinimumBandRows, 1, threads * 4);
    if (bands == 1) {
        renderRegion(node, region, out);
        return;
    }
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        for (int band = range.start; band < range.end; ++band) {
            // One band's end is the next one's start by the same formula, so rows are neither
            // skipped nor drawn twice: 100 rows in 3 bands split at 33 and 66. The 64-bit product
            // cannot overflow for large heights.
            const int firstRow = int(std::int64_t(region.height) * band / bands);
            const int endRow = int(std::int64_t(region.height) * (band + 1) / bands);
            // Rows count down from the top of the region.
            const PixelRegion part { region.x, region.y + region.height - endRow, region.width, endRow - firstRow };
            // A view into out, not a copy. Bands cover separate rows, so they need no lock.
            cv::Mat rows = out.rowRange(firstRow, endRow);
            renderRegion(node, part, rows);
        }
    });
}

// Expects out to have the region's size. A node's render has to fill its whole matrix, because a
// region that lies fully inside the extent is not cleared first.
void FilterNode::renderRegion(const FilterNode& node, const PixelRegion& region, cv::Mat& out)
{
    // Infinite nodes may carry an empty extent, as ColorNode does, so they must be served before
    // the clipping below would blank them.
    if (node.isInfinite()) {
        node.render(region, out);
        return;
    }
    const PixelRegion inside = region.intersected(PixelRegion::enclosing(node.extent()));
    if (inside.isEmpty()) {
        out.setTo(cv::Scalar::all(0));
        return;
    }
    if (inside.width == region.width && inside.height == region.height) {
        node.render(region, out);
        return;
    }
    out.setTo(cv::Scalar::all(0));
    // The row offset is the distance between the two upper edges: a region of y 0…100 with an
    // inside part of y 20…70 starts drawing at row 30.
    cv::Mat part = out(cv::Rect(
        inside.x - region.x, region.y + region.height - (inside.y + inside.height), inside.width, inside.height));
    node.render(inside, part);
}

// The buffer must not be null. The base class is initialised first, so the size is read before
// buffer is moved away.
RasterNode::RasterNode(PixelBufferRef buffer)
    : FilterNode(QRectF(0, 0, buffer->width(), buffer->height()), false)
    , buffer_(std::move(buffer))
{
}

void RasterNode::render(const PixelRegion& region, cv::Mat& out) const
{
    const int w = buffer_->width(), h = buffer_->height();
    const PixelRegion inside = region.intersected({ 0, 0, w, h });
    if (inside.width != region.width || inside.height != region.height)
        out.setTo(cv::Scalar::all(0));
    if (inside.isEmpty())
        return;
    // cv::Mat has no constructor for const data; the cast is needed for that alone, and the matrix
    // is only read.
    const cv::Mat source(h, w, CV_8UC4, const_cast<std::uint8_t*>(buffer_->baseAddress()), buffer_->bytesPerRow());
    const cv::Rect from(inside.x, h - (inside.y + inside.height), inside.width, inside.height);
    const cv::Rect to(
        inside.x - region.x, region.y + region.height - (inside.y + inside.height), inside.width, inside.height);
    // The target view already has the right size and type, so copyTo writes into out's memory
    // instead of allocating.
    source(from).copyTo(out(to));
}

// Lends a view of the buffer so that a warp can sample a frame without copying it first. The
// region must lie wholly inside, as a view has no room for transparent surroundings. The matrix
// does not own the memory: it is valid while the buffer lives and must not be written.
bool RasterNode::pixelsInPlace(const PixelRegion& region, cv::Mat& pixels) const
{
    const int w = buffer_->width(), h = buffer_->height();
    if (region.x < 0 || region.y < 0 || region.x + region.width > w || region.y + region.height > h || region.isEmpty())
        return false;
    const cv::Mat source(h, w, CV_8UC4, const_cast<std::uint8_t*>(buffer_->baseAddress()), buffer_->bytesPerRow());
    pixels = source(cv::Rect(region.x, h - (region.y + region.height), region.width, region.height));
    return true;
}

ColorNode::ColorNode(const cv::Scalar& premultipliedBGRA)
    : FilterNode(QRectF(), true)
    , color_(premultipliedBGRA)
{
}

void ColorNode::render(const PixelRegion&, cv::Mat& out) const
{
    out.setTo(color_);
}

// The extent may end between pixels; which pixels are really drawn is decided by keptPixels.
CropNode::CropNode(FilterNodeRef child, const QRectF& rect)
    : FilterNode(child->isInfinite() ? rect : child->extent().intersected(rect), false)
    , child_(std::move(child))
    , rect_(rect)
{
}

// A rectangle from x = 2.5 to 5.5 keeps pixels 2, 3 and 4: the centre of pixel 2 lies on the left
// edge and counts, that of pixel 5 lies on the right edge and does not. Two crops sharing an edge
// therefore neither overlap nor leave a gap.
PixelRegion CropNode::keptPixels() const
{
    // Pixels whose centre lies inside: left and bottom edges in, right and top edges out.
    const int left = int(std::ceil(rect_.left() - 0.5));
    const int right = int(std::ceil(rect_.right() - 0.5));
    const int bottom = int(std::ceil(rect_.top() - 0.5));
    const int top = int(std::ceil(rect_.bottom() - 0.5));
    return { left, bottom, right - left, top - bottom };
}

// Null unless the child is a plain colour. The pointer leads into the child node, so it is valid
// as long as this crop exists. WarpNode uses it to draw the shape without sampling pixels.
const cv::Scalar* CropNode::solidColor() const
{
    const auto* color = dynamic_cast<const ColorNode*>(child_.get());
    return color ? &color->color() : nullptr;
}

void CropNode::render(const PixelRegion& region, cv::Mat& out) const
{
    const PixelRegion kept = region.intersected(keptPixels());
    if (kept.width != region.width || kept.height != region.height)
        out.setTo(cv::Scalar::all(0));
    if (kept.isEmpty())
        return;
    cv::Mat part
        = out(cv::Rect(kept.x - region.x, region.y + region.height - (kept.y + kept.height), kept.width, kept.height));
    // Goes through renderRegion because the kept pixels may reach beyond the child's extent, where
    // they must become transparent.
    renderRegion(*child_, kept, part);
}

namespace {

// An infinite child is described by the node's infinite flag, so its box stays empty. A finite
// child that reaches the horizon also gets an empty box, and renderRegion then draws nothing for
// it.
QRectF warpedExtent(const FilterNode& child, const cv::Matx33d& m)
{
    if (child.isInfinite())
        return QRectF();
    bool ok = false;
    const QRectF box = mappedBoundingBox(m, child.extent(), &ok);
    return ok ? box : QRectF();
}

} // namespace

WarpNode::WarpNode(FilterNodeRef child, const cv::Matx33d& childToImage)
    : FilterNode(warpedExtent(*child, childToImage), child->isInfinite())
    , child_(std::move(child))
    , matrix_(childToImage)
    , affine_(isAffine(childToImage))
{
}

// Takes the clip rectangle from the caller and is finite even over an infinite child, as when a
// perspective correction cuts a page out of one.
WarpNode::WarpNode(FilterNodeRef child, const cv::Matx33d& childToImage, const QRectF& extent)
    : FilterNode(extent, false)
    , child_(std::move(child))
    , matrix_(childToImage)
    , affine_(isAffine(childToImage))
{
}

FilterNodeRef WarpNode::make(const FilterNodeRef& child, const cv::Matx33d& childToImage)
{
    if (const auto* inner = dynamic_cast<const WarpNode*>(child.get()); inner && !inner->child_->isInfinite()) {
        // Folding keeps one resampling; the inner warp's own clip is its bounding box, which the
        // folded warp reproduces for affine maps.
        if (inner->affine_ && isAffine(childToImage))
            return std::make_shared<WarpNode>(inner->child_, childToImage * inner->matrix_);
        // A scale or shift of any warp maps its clip rectangle onto a rectangle, so the clip
        // folds too: a straightened page shown smaller is still resampled once.
        if (isAffine(childToImage) && childToImage(0, 1) == 0 && childToImage(1, 0) == 0) {
            bool ok = false;
            const QRectF extent = mappedBoundingBox(childToImage, inner->extent(), &ok);
            if (ok)
                return std::make_shared<WarpNode>(inner->child_, childToImage * inner->matrix_, extent);
        }
    }
    // A turn or shear over a perspective warp ends here: its clip rectangle would be tilted, which
    // a QRectF cannot describe, so the warps stay nested and are resampled one after the other.
    return std::make_shared<WarpNode>(child, childToImage);
}

// Draws a warped one-colour rectangle by formula: each output pixel centre is mapped back into the
// crop's coordinates and gets the colour times a coverage from 0 to 1. No source pixels are made,
// however large the rectangle is.
void WarpNode::renderSolidRect(
    const PixelRegion& kept, const cv::Scalar& color, const PixelRegion& region, cv::Mat& out) const
{
    // Along each axis the bilinear sum of the kept pixels is 1 between their outermost
    // centres and falls to 0 half a pixel beyond the edges.
    const double left = kept.x - 0.5, right = kept.x + kept.width + 0.5;
    const double bottom = kept.y - 0.5, top = kept.y + kept.height + 0.5;
    const cv::Matx33d m = matrix_.inv();
    const float channels[4] = { float(color[0]), float(color[1]), float(color[2]), float(color[3]) };
    for (int row = 0; row < out.rows; ++row) {
        const double y = region.y + region.height - row - 0.5;
        const double x0 = region.x + 0.5;
        // The homogeneous point steps by the first column of the map from pixel to pixel.
        double nu = m(0, 0) * x0 + m(0, 1) * y + m(0, 2);
        double nv = m(1, 0) * x0 + m(1, 1) * y + m(1, 2);
        double w = m(2, 0) * x0 + m(2, 1) * y + m(2, 2);
        std::uint8_t* px = out.ptr<std::uint8_t>(row);
        for (int col = 0; col < out.cols; ++col, px += 4, nu += m(0, 0), nv += m(1, 0), w += m(2, 0)) {
            float coverage = 0;
            // Points on or behind the horizon keep coverage 0 and come out transparent.
            if (w > 1e-12) {
                const double r = 1 / w;
                const double u = nu * r, v = nv * r;
                // With kept.x = 10 the ramp starts at 9.5 and is full at 10.5, so a point exactly
                // on the edge, u = 10, gets 0.5. The smaller distance of the two sides counts.
                const double fx = std::clamp(std::min(u - left, right - u), 0.0, 1.0);
                const double fy = std::clamp(std::min(v - bottom, top - v), 0.0, 1.0);
                coverage = float(fx * fy);
            }
            // One coverage scales alpha and colours alike, which keeps the pixel premultiplied;
            // adding 0.5 rounds, as the values are not negative.
            for (int c = 0; c < 4; ++c)
                px[c] = std::uint8_t(channels[c] * coverage + 0.5f);
        }
    }
}

void WarpNode::render(const PixelRegion& region, cv::Mat& out) const
{
    // Output pixels fetch their colour from the child, so the map is needed from image to child.
    const cv::Matx33d inverse = matrix_.inv();
    const QRectF regionRect(region.x, region.y, region.width, region.height);
    const auto* crop = dynamic_cast<const CropNode*>(child_.get());
    // A cropped colour has a known shape and needs no source matrix, so it is drawn directly.
    if (const cv::Scalar* color = crop ? crop->solidColor() : nullptr) {
        const PixelRegion kept = crop->keptPixels();
        if (kept.isEmpty())
            out.setTo(cv::Scalar::all(0));
        else
            renderSolidRect(kept, *color, region, out);
        clipToExtent(region, out);
        return;
    }
    bool ok = false;
    // The box of the region in child coordinates limits how much of the child has to be rendered.
    QRectF needed = mappedBoundingBox(inverse, regionRect, &ok);
    PixelRegion source;
    if (ok) {
        // Bilinear sampling also reads the neighbours of the outermost points, so the box grows by
        // one pixel on all sides.
        needed.adjust(-1, -1, 1, 1);
        source = PixelRegion::enclosing(needed);
        if (!child_->isInfinite())
            source = source.intersected(PixelRegion::enclosing(child_->extent()));
    } else if (!child_->isInfinite()) {
        // The region crosses the horizon and has no finite box in the child, so the child's whole
        // extent is taken. For an infinite child the source stays empty and the result is
        // transparent.
        source = PixelRegion::enclosing(child_->extent());
    }
    if (source.isEmpty()) {
        out.setTo(cv::Scalar::all(0));
        return;
    }
    cv::Mat pixels;
    // A raster child lends its own memory; other children are rendered into a temporary matrix
    // first.
    if (!child_->pixelsInPlace(source, pixels)) {
        pixels.create(source.height, source.width, CV_8UC4);
        renderRegion(*child_, source, pixels);
    }
    // Read from right to left: output row and column to image point, to child point, to row and
    // column in pixels.
    const cv::Matx33d outToSource = imageToMatrix(source) * inverse * matrixToImage(region);
    // WARP_INVERSE_MAP says that the matrix already leads from output to source; without it OpenCV
    // would invert the matrix again.
    const int flags = cv::INTER_LINEAR | cv::WARP_INVERSE_MAP;
    if (affine_) {
        const cv::Matx23d affine(outToSource(0, 0), outToSource(0, 1), outToSource(0, 2), outToSource(1, 0),
            outToSource(1, 1), outToSource(1, 2));
        // Samples beyond the source blend with transparent black, which with premultiplied colours
        // fades edges without a dark fringe. out already has the requested size and type, so the
        // result stays in the caller's memory.
        cv::warpAffine(pixels, out, affine, out.size(), flags, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    } else {
        cv::warpPerspective(pixels, out, outToSource, out.size(), flags, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    }
    // Must follow the warp, which also draws content outside the extent, such as what surrounds a
    // corrected page.
    clipToExtent(region, out);
}

void WarpNode::clipToExtent(const PixelRegion& region, cv::Mat& out) const
{
    const QRectF regionRect(region.x, region.y, region.width, region.height);
    if (!isInfinite() && !extent().contains(regionRect)) {
        // Clip to the extent (the quadrilateral's box or the corrected rectangle): clear the
        // strips around what is kept.
        const PixelRegion kept = region.intersected(PixelRegion::enclosing(extent()));
        if (kept.isEmpty()) {
            out.setTo(cv::Scalar::all(0));
            return;
        }
        const cv::Rect r(kept.x - region.x, region.y + region.height - (kept.y + kept.height), kept.width, kept.height);
        // The strips above and below are cleared over the full width, those left and right only
        // beside r. A side with nothing to clear gives an empty matrix, on which setTo does
        // nothing.
        out.rowRange(0, r.y).setTo(cv::Scalar::all(0));
        out.rowRange(r.y + r.height, out.rows).setTo(cv::Scalar::all(0));
        out(cv::Rect(0, r.y, r.x, r.height)).setTo(cv::Scalar::all(0));
        out(cv::Rect(r.x + r.width, r.y, out.cols - r.x - r.width, r.height)).setTo(cv::Scalar::all(0));
    }
}

// Source-out only weakens the top image, so it keeps that image's extent; source-over can show
// either image and covers both.
CompositeNode::CompositeNode(FilterNodeRef top, FilterNodeRef bottom, Operator op)
    : FilterNode(op == Operator::SourceOut              ? top->extent()
            : top->isInfinite() || bottom->isInfinite() ? QRectF()
                                                        : top->extent().united(bottom->extent()),
        op == Operator::SourceOut ? top->isInfinite() : top->isInfinite() || bottom->isInfinite())
    , top_(std::move(top))
    , bottom_(std::move(bottom))
    , op_(op)
{
}

namespace {

// x / 255, rounded, for x up to 255 × 255.
inline int divide255(int x)
{
    // Replaces a division by two shifts: 127 gives 255 >> 8 = 0 and 128 gives 257 >> 8 = 1, as
    // rounding 0.498 and 0.502 does.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

} // namespace

// The bottom is rendered straight into out and blended there in place, so just the top needs a
// scratch matrix.
void CompositeNode::render(const PixelRegion& region, cv::Mat& out) const
{
    cv::Mat top(out.size(), CV_8UC4);
    renderRegion(*top_, region, top);
    renderRegion(*bottom_, region, out);
    for (int y = 0; y < out.rows; ++y) {
        const std::uint8_t* t = top.ptr<std::uint8_t>(y);
        std::uint8_t* o = out.ptr<std::uint8_t>(y);
        if (op_ == Operator::SourceOver) {
            for (int x = 0; x < out.cols * 4; x += 4) {
                // The share of the bottom that shows through. With top colour 128 at alpha 128
                // over 200, keep is 127 and the result is 128 + 100 = 228. At 255 the top is
                // transparent and the bottom stays as it is.
                const int keep = 255 - t[x + 3];
                if (keep == 255)
                    continue;
                for (int c = 0; c < 4; ++c)
                    o[x + c] = std::uint8_t(t[x + c] + divide255(o[x + c] * keep));
            }
        } else {
            for (int x = 0; x < out.cols * 4; x += 4) {
                // Taken before the loop, which overwrites the bottom's alpha in out. An opaque
                // bottom gives 0 and removes the top completely.
                const int keep = 255 - o[x + 3];
                for (int c = 0; c < 4; ++c)
                    o[x + c] = std::uint8_t(divide255(t[x + c] * keep));
            }
        }
    }
}

PointNode::PointNode(FilterNodeRef child, Kind kind, const Parameters& parameters)
    : FilterNode(child->extent(), child->isInfinite())
    , child_(std::move(child))
    , kind_(kind)
    , parameters_(parameters)
{
}

namespace {

// Colour controls are affine in the premultiplied values: with luma L = Σ w·p, each colour
// becomes α·p + β·L + γ·alpha. Tables of those products in 16-bit fixed point make the pass
// a few look-ups per pixel.
class ColorControlTables {
public:
    explicit ColorControlTables(const PointNode::Parameters& p)
    {
        // The sRGB luma weights, listed in the pixels' B, G, R order.
        const double weights[3] = { 0.0722, 0.7152, 0.2126 };
        const double alpha = p.contrast * p.saturation;
        const double beta = p.contrast * (1 - p.saturation);
        // Collects brightness and the contrast pivot at mid-grey. Contrast 2 with brightness 0 and
        // saturation 1 gives alpha 2, beta 0 and gamma -0.5: in an opaque pixel 100 becomes 200 -
        // 127.5, rounded to 73. Neutral settings give 1, 0 and 0, which changes nothing.
        const double gamma = p.contrast * (p.brightness - 0.5) + 0.5;
        for (int v = 0; v < 256; ++v) {
            own_[v] = fixed(alpha * v);
            for (int c = 0; c < 3; ++c)
                luma_[c][v] = fixed(beta * weights[c] * v);
            // The half is added once in this table, so the shift in apply rounds the whole sum
            // instead of cutting it off.
            opacity_[v] = fixed(gamma * v) + kHalf;
        }
    }

    void apply(std::uint8_t* px) const
    {
        const int alpha = px[3];
        // Summed before the loop changes the colours, since all three channels need the luma of
        // the original pixel. Clamping to alpha afterwards keeps the pixel premultiplied.
        const std::int64_t shared = luma_[0][px[0]] + luma_[1][px[1]] + luma_[2][px[2]] + opacity_[alpha];
        for (int c = 0; c < 3; ++c)
            px[c] = std::uint8_t(std::clamp<std::int64_t>((own_[px[c]] + shared) >> kBits, 0, alpha));
    }

private:
    static constexpr int kBits = 16;
    static constexpr std::int64_t kHalf = std::int64_t(1) << (kBits - 1);
    // Out-of-range factors are clamped so that the sums stay far from overflow; a factor that
    // is not a number counts as none.
    static std::int64_t fixed(double v)
    {
        // The clamp holds a term to about 6.6e13, so the five terms added in apply are far from
        // the 9.2e18 limit of 64 bits.
        return std::isfinite(v) ? std::llround(std::clamp(v, -1e9, 1e9) * (1 << kBits)) : 0;
    }

    std::int64_t own_[256];
    std::int64_t luma_[3][256];
    std::int64_t opacity_[256];
};

} // namespace

// The child draws into out and the pixels are then changed where they are, with no second matrix.
void PointNode::render(const PixelRegion& region, cv::Mat& out) const
{
    renderRegion(*child_, region, out);
    const Parameters& p = parameters_;
    if (kind_ == Kind::ColorControls) {
        const ColorControlTables tables(p);
        for (int y = 0; y < out.rows; ++y) {
            std::uint8_t* px = out.ptr<std::uint8_t>(y);
            for (int x = 0; x < out.cols; ++x, px += 4)
                tables.apply(px);
        }
        return;
    }
    const ExposureTable exposure(kind_ == Kind::Exposure ? p.ev : 0);
    for (int y = 0; y < out.rows; ++y) {
        std::uint8_t* px = out.ptr<std::uint8_t>(y);
        for (int x = 0; x < out.cols * 4; x += 4, px += 4) {
            const int alpha = px[3];
            // A transparent pixel has no colour to change, and the skip keeps the division by
            // alpha further down from meeting a zero.
            if (alpha == 0)
                continue;
            if (kind_ == Kind::Invert) {
                // In premultiplied terms 1 - c becomes alpha - p: 28 at alpha 128 turns into 100.
                for (int c = 0; c < 3; ++c)
                    px[c] = std::uint8_t(std::max(0, alpha - px[c]));
                continue;
            }
            if (alpha == 255) {
                for (int c = 0; c < 3; ++c)
                    px[c] = exposure.map[px[c]];
                continue;
            }
            // The curve applies to plain colours, so the premultiplied value is divided by alpha,
            // adjusted and multiplied back. The table cannot serve here because the result depends
            // on alpha too.
            for (int c = 0; c < 3; ++c) {
                const double value = std::min(1.0, double(px[c]) / alpha);
                px[c] = clampByte(linearToSrgb(srgbToLinear(value) * std::exp2(p.ev)) * alpha);
            }
        }
    }
}

UnsharpMaskNode::UnsharpMaskNode(FilterNodeRef child, double radius, double intensity)
    : FilterNode(child->extent(), child->isInfinite())
    , child_(std::move(child))
    , radius_(radius)
    , intensity_(intensity)
{
}

void UnsharpMaskNode::render(const PixelRegion& region, cv::Mat& out) const
{
    // The negated comparison also catches a radius that is NaN.
    if (!(radius_ > 0) || intensity_ == 0 || !std::isfinite(intensity_)) {
        renderRegion(*child_, region, out);
        return;
    }
    // Beyond a few hundred pixels the blur is the page's mean anyway.
    const double sigma = std::min(radius_, 250.0);
    // For 8-bit pixels OpenCV's automatic kernel reaches about three standard deviations. A radius
    // of 2 gives a margin of 7, so neighbouring bands blur the same surroundings and show no seam.
    const int margin = int(std::ceil(3 * sigma)) + 1;
    const PixelRegion wide { region.x - margin, region.y - margin, region.width + 2 * margin,
        region.height + 2 * margin };
    // The blur sees the edge pixels repeated beyond the extent, not transparent black, so a
    // page keeps clean borders. Where the region has neighbours inside the extent they are
    // rendered too, and the replicated border falls in the margin that is cut away.
    const PixelRegion available
        = child_->isInfinite() ? wide : wide.intersected(PixelRegion::enclosing(child_->extent()));
    const PixelRegion kept = available.intersected(region);
    if (kept.isEmpty()) {
        out.setTo(cv::Scalar::all(0));
        return;
    }
    cv::Mat pixels(available.height, available.width, CV_8UC4);
    // available already lies within the child's extent, so the clipping in renderRegion is not
    // needed.
    child_->render(available, pixels);
    cv::Mat blurred, sharpened;
    cv::GaussianBlur(pixels, blurred, cv::Size(), sigma, sigma, cv::BORDER_REPLICATE);
    // The same as pixel + intensity × (pixel - blur), saturated to 0…255: at intensity 0.5 a pixel
    // of 200 over a blur of 180 becomes 300 - 90 = 210.
    cv::addWeighted(pixels, 1 + intensity_, blurred, -intensity_, 0, sharpened);
    if (kept.width != region.width || kept.height != region.height)
        out.setTo(cv::Scalar::all(0));
    // Where the kept pixels sit inside the wider matrix; copying from there leaves the margin
    // behind.
    const cv::Rect from(
        kept.x - available.x, (available.y + available.height) - (kept.y + kept.height), kept.width, kept.height);
    const cv::Rect to(kept.x - region.x, (region.y + region.height) - (kept.y + kept.height), kept.width, kept.height);
    // Sharpening changes colours, not coverage: alpha stays the source's, and premultiplied
    // colours stay within it.
    for (int y = 0; y < kept.height; ++y) {
        const std::uint8_t* in = sharpened.ptr<std::uint8_t>(from.y + y) + std::size_t(from.x) * 4;
        const std::uint8_t* source = pixels.ptr<std::uint8_t>(from.y + y) + std::size_t(from.x) * 4;
        std::uint8_t* px = out.ptr<std::uint8_t>(to.y + y) + std::size_t(to.x) * 4;
        for (int x = 0; x < kept.width * 4; x += 4) {
            // Read from the unsharpened pixels, because the weighted sum above altered the alpha
            // channel as well.
            const std::uint8_t alpha = source[x + 3];
            px[x] = std::min(in[x], alpha);
            px[x + 1] = std::min(in[x + 1], alpha);
            px[x + 2] = std::min(in[x + 2], alpha);
            px[x + 3] = alpha;
        }
    }
}

} // namespace vistrel
