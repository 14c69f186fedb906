#pragma once

#include "Platform/Media/PixelBuffer.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <memory>

namespace vistrel {

class FilterNode;

// The four corners of a quadrilateral in image coordinates (origin bottom left, y up).
struct FilterQuad {
    QPointF topLeft;
    QPointF topRight;
    QPointF bottomLeft;
    QPointF bottomRight;
};

// An immutable image with an extent in pixel coordinates whose origin is bottom left and whose
// y axis points up. The extent may be infinite (a solid colour) and need not lie on whole
// pixels. Operations build a description and return a new image; pixels are computed only when
// the image is rendered, so a chain of transforms is resampled once.
//
// Pixels are 8-bit BGRA with premultiplied alpha (as QImage::Format_ARGB32_Premultiplied and as
// camera frames, which are opaque). Colour filters work on the unpremultiplied values. Pixel
// (i, j) of an image covers [i, i + 1) × [j, j + 1); transforms sample bilinearly at pixel
// centres, and everything outside the extent is transparent black.
//
// Images may be made, combined and rendered on any thread; an image made from a pixel buffer
// reads that buffer's memory whenever it is rendered, so the buffer must not be written meanwhile.
class FilterImage {
public:
    // The null image: no extent; every operation on it gives the null image.
    FilterImage() = default;

    // Shares the buffer's memory; extent (0, 0, width, height).
    static FilterImage fromPixelBuffer(PixelBufferRef buffer);
    // Copies the picture; extent (0, 0, width, height), the picture's top row at the top.
    static FilterImage fromQImage(const QImage& image);
    // An infinite image of one colour.
    static FilterImage imageWithColor(const QColor& color);

    bool isNull() const { return !node_; }
    bool isInfinite() const;
    // The infinite extent is a very large rectangle centred on the origin.
    QRectF extent() const;
    static QRectF infiniteRect();

    // Pixels mapped by `transform` (QTransform's row-vector convention: p' = p · transform);
    // extent = bounding box of the transformed extent.
    FilterImage imageByApplyingTransform(const QTransform& transform) const;
    // Pixels whose centre lies outside `rect` are dropped; extent = the intersection.
    FilterImage imageByCroppingToRect(const QRectF& rect) const;
    // This image drawn over `background` (source over); extent = union.
    FilterImage imageByCompositingOverImage(const FilterImage& background) const;
    // Turns the picture as the EXIF orientation says: 6 a quarter turn clockwise, 3 a half turn,
    // 8 three quarter turns clockwise (1 and others: unchanged). The extent keeps its origin.
    FilterImage imageByApplyingOrientation(int orientation) const;

    // The named filters.
    // Scale per axis or any affine map: same as imageByApplyingTransform.
    FilterImage applyingAffineTransform(const QTransform& transform) const;
    // Multiplies the linear-light colour by 2^ev; extent kept.
    FilterImage applyingExposureAdjust(double ev) const;
    // Maps this image's extent onto the quadrilateral (extent corners to the same-named corners);
    // transparent outside it; extent = the quadrilateral's bounding box. The null image when
    // three corners lie on one line.
    FilterImage applyingPerspectiveTransform(const FilterQuad& quad) const;
    // This image where `background` is transparent: source × (1 − background alpha).
    FilterImage applyingSourceOutCompositing(const FilterImage& background) const;
    // The content of the quadrilateral as an upright rectangle with origin (0, 0); its width is
    // the longer of the top and bottom edges and its height the longer of the side edges. The
    // null image when the rectangle would be empty or three corners lie on one line.
    FilterImage applyingPerspectiveCorrection(const FilterQuad& quad) const;
    // Saturation mixes each colour with its luma (0 = grey, 1 = unchanged); brightness is then
    // added (−1…1); contrast scales about mid-grey (1 = unchanged). Values in 0…1 sRGB terms.
    FilterImage applyingColorControls(double brightness, double contrast, double saturation) const;
    // Adds intensity × (image − Gaussian blur of standard deviation `radius`) to the colours;
    // alpha is kept. Nothing changes for a radius or intensity that is 0 or not a number.
    FilterImage applyingUnsharpMask(double radius, double intensity) const;
    // Each colour c becomes 1 − c; alpha kept.
    FilterImage applyingColorInvert() const;

    // Renders the part `bounds` of the image (rounded out to whole pixels) into the buffer,
    // whose top-left pixel receives the top-left of `bounds`; pixels beyond the buffer are not
    // drawn and buffer pixels beyond `bounds` are left as they are. False for a null image or
    // an empty or infinite `bounds`.
    bool render(PixelBuffer& buffer, const QRectF& bounds) const;
    // The part `rect` of the image (rounded out to whole pixels) as a premultiplied ARGB32
    // picture; a null QImage for a null image or an empty or infinite `rect`.
    QImage toQImage(const QRectF& rect) const;
    QImage toQImage() const { return toQImage(extent()); }

    // The image evaluated now into a buffer of its own: the same pixels over the extent
    // rounded out to whole pixels, so that later operations on it do not repeat the work (a
    // page kept while sliders move). Null for a null, empty or infinite image.
    FilterImage renderedImage() const;

    // The pixel buffer this image shows unchanged, when it is exactly one (made by
    // fromPixelBuffer with no operation since); null otherwise. Lets a renderer read the frame
    // directly.
    PixelBufferRef sourcePixelBuffer() const;

    // How many threads pixel work may use in this process (1 = the calling thread only;
    // 0 = one per core).
    static void setMaximumThreadCount(int threads);

private:
    explicit FilterImage(std::shared_ptr<const FilterNode> node);

    std::shared_ptr<const FilterNode> node_;
};

} // namespace vistrel
