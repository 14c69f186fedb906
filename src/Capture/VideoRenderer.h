#pragma once

#include "Platform/Image/FilterImage.h"
#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/PixelBufferPool.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

// Applies the live picture's effects (zoom, exposure, mirror flips, rotation) to camera frames
// and renders them into pooled output buffers of at most 1920 pixels wide (preview and
// recording) or into full-resolution still pictures (snapshots), reporting the effect
// rectangle: where the transformed picture lies in the output frame, origin bottom left.
//
// Threads: preparation, rendering and reset run on the capture pipeline's video queue, one at a
// time; the pipeline holds renderLock() around a frame's render and snapshot (every render
// method also takes it itself). The effect parameters are read and written whole on any
// thread and take effect from the next frame; effectRect is copied in and out under its own lock.
class VideoRenderer {
public:
    static constexpr int kMaxOutputWidth = 1920;
    static constexpr std::uint32_t kDefaultRetainedBufferCountHint = 6;

    // Composed renders each frame in one resampling pass straight into the buffer; StepByStep
    // evaluates the filter chain (fit, zoom, exposure, flip, rotation, black) as written. Both
    // give the same picture; StepByStep is the reference the composed path is checked against,
    // and is used for images that are not a plain frame.
    enum class RenderPath { Composed, StepByStep };

    VideoRenderer();
    ~VideoRenderer();
    VideoRenderer(const VideoRenderer&) = delete;
    VideoRenderer& operator=(const VideoRenderer&) = delete;

    // Output width capped at 1920, the height scaled with truncating integer division.
    static QSize outputSizeForInputSize(std::int32_t width, std::int32_t height);

    // Video queue. Builds the output pool for frames of this size and fills it up to `hint`
    // buffers; throws InternalInconsistencyException "Problem preparing renderer." on failure.
    void prepareForInputDimensionsOutputRetainedBufferCountHint(
        std::int32_t width, std::int32_t height, std::uint32_t hint);
    // Video queue. The processed frame in a new pooled buffer (the caller's reference), or null
    // for a null image, when unprepared or when the pool has none.
    PixelBufferRef copyRenderedPixelBufferWithCIImage(const FilterImage& image);
    // Video queue. The processed frame at the input's own size; effectRect is left as it was.
    QImage RenderCIImage(const FilterImage& image);
    // The processed image; updates effectRect. Null in, null out (effectRect unchanged).
    FilterImage imageProcessing(const FilterImage& image);
    void reset();
    void deleteBuffers();

    // Null until prepared. The renderer keeps its own reference.
    FormatDescriptionRef outputFormatDescription() const;
    QSize outputDimensions() const;

    bool flippedH() const { return flippedH_.load(std::memory_order_relaxed); }
    void setFlippedH(bool flipped) { flippedH_.store(flipped, std::memory_order_relaxed); }
    bool flippedV() const { return flippedV_.load(std::memory_order_relaxed); }
    void setFlippedV(bool flipped) { flippedV_.store(flipped, std::memory_order_relaxed); }
    // Magnification 2^(3 × zoomScale); 0 or less is 1×.
    static double magnificationFor(double zoomScale) { return std::exp2(3 * std::max(0.0, zoomScale)); }
    double zoomScale() const { return zoomScale_.load(std::memory_order_relaxed); }
    void setZoomScale(double scale) { zoomScale_.store(scale, std::memory_order_relaxed); }
    // EV stops.
    double exposureValue() const { return exposureValue_.load(std::memory_order_relaxed); }
    void setExposureValue(double ev) { exposureValue_.store(ev, std::memory_order_relaxed); }
    // Degrees counter-clockwise in image space (y up).
    double rotateDegree() const { return rotateDegree_.load(std::memory_order_relaxed); }
    void setRotateDegree(double degrees) { rotateDegree_.store(degrees, std::memory_order_relaxed); }
    // The frame point (fractions from the bottom left) the zoom magnifies about and puts at the
    // picture's centre; (0.5, 0.5) at first. Used held inside the frame (DigitalZoomPan).
    QPointF zoomCentre() const;
    void setZoomCentre(QPointF centre);

    QRectF effectRect() const;

    // The renderer's lock: one render at a time. Taken before the pipeline's own lock.
    std::recursive_mutex& renderLock() { return renderMutex_; }

    RenderPath renderPath() const { return renderPath_.load(std::memory_order_relaxed); }
    void setRenderPath(RenderPath path) { renderPath_.store(path, std::memory_order_relaxed); }
    // Threads the composed path may use per frame (0 = all cores, 1 = the video queue only).
    void setThreadCount(int threads) { threadCount_.store(threads, std::memory_order_relaxed); }

private:
    struct Effects;
    struct Plan;

    Effects currentEffects() const;
    static Plan planFor(const QSizeF& inputSize, const QSize& outputSize, const Effects& effects);
    FilterImage processWithEffects(const FilterImage& image, const Effects& effects);
    bool renderComposed(
        const FilterImage& image, PixelBuffer& output, const Effects& effects, QRectF* effectRect) const;
    void setEffectRect(const QRectF& rect);

    std::recursive_mutex renderMutex_;

    // Owned by the video queue (guarded by renderMutex_ where rendering reads them).
    std::unique_ptr<PixelBufferPool> bufferPool_;
    QSize outputDimensions_;
    std::optional<PixelBufferPool::AuxAttributes> auxAttributes_;
    FormatDescriptionRef outputFormatDescription_;

    std::atomic<bool> flippedH_ { false };
    std::atomic<bool> flippedV_ { false };
    std::atomic<double> zoomScale_ { 0 };
    std::atomic<double> exposureValue_ { 0 };
    std::atomic<double> rotateDegree_ { 0 };
    std::atomic<RenderPath> renderPath_ { RenderPath::Composed };
    std::atomic<int> threadCount_ { 1 };

    mutable std::mutex zoomCentreMutex_;
    QPointF zoomCentre_ { 0.5, 0.5 }; // guarded by zoomCentreMutex_

    mutable std::mutex effectRectMutex_;
    QRectF effectRect_; // guarded by effectRectMutex_
};

} // namespace vistrel
