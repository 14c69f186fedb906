#pragma once

#include "Platform/Media/PixelBuffer.h"

#include <QRectF>

#include <opencv2/core.hpp>

#include <memory>

namespace vistrel {

// A whole-pixel rectangle in image coordinates (origin bottom left, y up).
struct PixelRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The smallest region holding `rect`; `rect` must be finite.
    static PixelRegion enclosing(const QRectF& rect);
    PixelRegion intersected(const PixelRegion& other) const;
};

class FilterNode;
using FilterNodeRef = std::shared_ptr<const FilterNode>;

// One step of a filter image's description. Internal to the image service: the nodes are the
// only code that sees OpenCV types.
class FilterNode {
public:
    virtual ~FilterNode();

    bool isInfinite() const { return infinite_; }
    // Meaningful only when finite.
    const QRectF& extent() const { return extent_; }

    // Writes every pixel of `out` (CV_8UC4 premultiplied BGRA, region.height rows, the top row
    // first) with the pixels of `region`; transparent black outside the extent.
    virtual void render(const PixelRegion& region, cv::Mat& out) const = 0;

    // The buffer this node shows unchanged, if it is a plain buffer.
    virtual PixelBufferRef sourcePixelBuffer() const { return {}; }

    // The pixels of `region` where they already lie in memory in the layout `render` writes,
    // so that a reader can skip the copy; false when they must be rendered.
    virtual bool pixelsInPlace(const PixelRegion& region, cv::Mat& pixels) const;

    // Renders `node` over any `region`: clears what lies outside its extent and asks the node
    // only for the part inside, so each node's render may assume it is within its extent.
    static void renderRegion(const FilterNode& node, const PixelRegion& region, cv::Mat& out);
    // As renderRegion, in bands of rows spread over the threads the image service may use.
    static void renderRegionInBands(const FilterNode& node, const PixelRegion& region, cv::Mat& out);

protected:
    FilterNode(const QRectF& extent, bool infinite);

private:
    QRectF extent_;
    bool infinite_;
};

// A pixel buffer placed with its bottom-left corner at the origin.
class RasterNode final : public FilterNode {
public:
    explicit RasterNode(PixelBufferRef buffer);
    void render(const PixelRegion& region, cv::Mat& out) const override;
    PixelBufferRef sourcePixelBuffer() const override { return buffer_; }
    bool pixelsInPlace(const PixelRegion& region, cv::Mat& pixels) const override;

private:
    PixelBufferRef buffer_;
};

// One premultiplied colour everywhere.
class ColorNode final : public FilterNode {
public:
    explicit ColorNode(const cv::Scalar& premultipliedBGRA);
    void render(const PixelRegion& region, cv::Mat& out) const override;
    const cv::Scalar& color() const { return color_; }

private:
    cv::Scalar color_;
};

class CropNode final : public FilterNode {
public:
    CropNode(FilterNodeRef child, const QRectF& rect);
    void render(const PixelRegion& region, cv::Mat& out) const override;
    // The whole pixels kept: those whose centre lies inside the rectangle.
    PixelRegion keptPixels() const;
    // The colour when the crop is of one colour (a ColorNode), else null.
    const cv::Scalar* solidColor() const;

private:
    FilterNodeRef child_;
    QRectF rect_;
};

// A projective map of the child (a 3 × 3 matrix on column vectors in image coordinates),
// bilinearly resampled once however many maps were folded into it.
class WarpNode final : public FilterNode {
public:
    WarpNode(FilterNodeRef child, const cv::Matx33d& childToImage);
    // Keeps only what falls inside `extent`.
    WarpNode(FilterNodeRef child, const cv::Matx33d& childToImage, const QRectF& extent);
    void render(const PixelRegion& region, cv::Mat& out) const override;

    // A warp of a warp maps the inner child directly.
    static FilterNodeRef make(const FilterNodeRef& child, const cv::Matx33d& childToImage);

private:
    // A rectangle of one colour under the map: each pixel's bilinear sample is computed
    // directly, without rendering and warping the rectangle.
    void renderSolidRect(
        const PixelRegion& kept, const cv::Scalar& color, const PixelRegion& region, cv::Mat& out) const;
    // Clears what lies outside the extent.
    void clipToExtent(const PixelRegion& region, cv::Mat& out) const;

    FilterNodeRef child_;
    cv::Matx33d matrix_;
    bool affine_;
};

// Source over (`top` over `bottom`) or source out (`top` where `bottom` is transparent).
class CompositeNode final : public FilterNode {
public:
    enum class Operator { SourceOver, SourceOut };
    CompositeNode(FilterNodeRef top, FilterNodeRef bottom, Operator op);
    void render(const PixelRegion& region, cv::Mat& out) const override;

private:
    FilterNodeRef top_;
    FilterNodeRef bottom_;
    Operator op_;
};

// A per-pixel colour change on unpremultiplied values.
class PointNode final : public FilterNode {
public:
    enum class Kind { Exposure, ColorControls, Invert };
    struct Parameters {
        double ev = 0;
        double brightness = 0;
        double contrast = 1;
        double saturation = 1;
    };
    PointNode(FilterNodeRef child, Kind kind, const Parameters& parameters);
    void render(const PixelRegion& region, cv::Mat& out) const override;

private:
    FilterNodeRef child_;
    Kind kind_;
    Parameters parameters_;
};

class UnsharpMaskNode final : public FilterNode {
public:
    UnsharpMaskNode(FilterNodeRef child, double radius, double intensity);
    void render(const PixelRegion& region, cv::Mat& out) const override;

private:
    FilterNodeRef child_;
    double radius_;
    double intensity_;
};

// The output value of linear-light exposure for one 8-bit sRGB value.
struct ExposureTable {
    explicit ExposureTable(double ev);
    std::uint8_t map[256];
};

} // namespace vistrel
