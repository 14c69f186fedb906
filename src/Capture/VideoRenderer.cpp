/*
 * Turns a camera frame into an output picture by one of two routes that apply the same effects in
 * the same order: fit, zoom, exposure, flip, rotation, black background. The composed route folds
 * the geometry into a single matrix for FrameWarper, while the other applies image operations one
 * after another and also serves as fallback. Preparation must build the pool before pooled frames
 * can be rendered; stills need no pool. Both kinds of render hold renderMutex_ and work from one
 * reading of the effect parameters.
 */
#include "Capture/VideoRenderer.h"
#include "Platform/Foundation/LogCategories.h"

#include "Capture/DigitalZoomPan.h"
#include "Core/GeometryText.h"
#include "Platform/Foundation/Exception.h"
#include "Platform/Image/FrameWarper.h"
#include "Platform/Media/HostClock.h"

#include <QtDebug>

#include <cmath>
#include <numbers>
#include <vector>

namespace vistrel {

namespace {

// 15 ms; a pooled render that takes at least this long is logged.
constexpr std::int64_t kSlowRender_ns = 15'000'000;
// Exposure and rotation no larger than these thresholds count as none, so their steps are skipped.
constexpr double kExposureThreshold = 0.01;
constexpr double kRotationThreshold_deg = 0.001;
const char* const kProblemPreparing = "Problem preparing renderer.";

// Moves the centre to the origin, transforms, and moves it back. QTransform products apply the
// left operand first, which is the order to read all the chains in this code.
QTransform aboutPoint(const QPointF& centre, const QTransform& transform)
{
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * transform
        * QTransform::fromTranslate(centre.x(), centre.y());
}

} // namespace

// One frame's reading of the effect parameters, so that a frame is processed consistently
// while the toolbar changes them.
struct VideoRenderer::Effects {
    bool flippedH;
    bool flippedV;
    double zoomScale;
    double exposureValue;
    double rotateDegree;
    QPointF zoomCentre;

    bool zooms() const { return zoomScale > 0; }
    double magnification() const { return magnificationFor(zoomScale); }
    bool exposes() const { return std::abs(exposureValue) > kExposureThreshold; }
    bool flips() const { return flippedH || flippedV; }
    bool rotates() const { return std::abs(rotateDegree) > kRotationThreshold_deg; }
    // Magnifies a w × h frame with the zoom's centre point moved to the frame's centre.
    QTransform zoom(double w, double h) const
    {
        const double s = magnification();
        const QPointF from = DigitalZoomPan::clampedCentre(zoomCentre, s);
        // With s = 2, a centre of (0.5, 0.5) and w = 1920, x = 960 stays at 960 and x = 480 lands
        // on 0, so the middle half fills the frame.
        return QTransform::fromTranslate(-from.x() * w, -from.y() * h) * QTransform::fromScale(s, s)
            * QTransform::fromTranslate(w / 2, h / 2);
    }
};

// The effects of a frame as one map from the input to the output frame.
struct VideoRenderer::Plan {
    QTransform sourceToOutput;
    QRectF sourceClip;
    std::optional<double> exposureEV;
    QRectF effectRect;
};

VideoRenderer::VideoRenderer() = default;

VideoRenderer::~VideoRenderer()
{
    deleteBuffers();
}

QSize VideoRenderer::outputSizeForInputSize(std::int32_t width, std::int32_t height)
{
    if (width <= kMaxOutputWidth)
        return QSize(width, height);
    // The product is taken in 64 bits so that a large height can't overflow: 3840 × 2160 gives
    // 2160 * 1920 / 3840 = 1080.
    return QSize(kMaxOutputWidth, std::int32_t(std::int64_t(height) * kMaxOutputWidth / width));
}

void VideoRenderer::prepareForInputDimensionsOutputRetainedBufferCountHint(
    std::int32_t width, std::int32_t height, std::uint32_t hint)
{
    // deleteBuffers() locks the same mutex again, which works because it is recursive.
    std::lock_guard lock(renderMutex_);
    deleteBuffers();
    const QSize output = outputSizeForInputSize(width, height);
    auxAttributes_ = PixelBufferPool::AuxAttributes { .allocationThreshold = hint };
    auto fail = [this] {
        deleteBuffers();
        throw InternalInconsistencyException(kProblemPreparing);
    };
    bufferPool_
        = PixelBufferPool::create({ .width = output.width(), .height = output.height(), .minimumBufferCount = hint });
    if (!bufferPool_) {
        qWarning("Problem initializing a buffer pool.");
        fail();
    }
    outputDimensions_ = output;

    // Fill the pool up to the threshold before the first frame, so rendering allocates nothing.
    std::vector<PixelBufferRef> preallocated;
    // The drawn buffers are held in the vector, so that each draw has to make a new one instead of
    // getting the last one back. Reaching the threshold is the normal way out.
    for (;;) {
        PixelBufferPool::Draw draw = bufferPool_->createPixelBuffer(*auxAttributes_);
        if (draw.result == PixelBufferResult::WouldExceedAllocationThreshold)
            break;
        if (draw.result != PixelBufferResult::Success) {
            // Any other answer is a broken pool; never go on half-filled.
            qWarning("preallocatePixelBuffersInPool: err == noErr failed (%d)", static_cast<int>(draw.result));
            // fail() throws, so the loop never goes on to keep a failed draw.
            fail();
        }
        preallocated.push_back(std::move(draw.buffer));
    }
    // Lets go of the buffers so that the pool can hand them out again, starting with the draw
    // below.
    preallocated.clear();

    // This buffer serves only to derive the format description, and its reference ends with the
    // method.
    PixelBufferRef buffer = bufferPool_->createPixelBuffer(*auxAttributes_).buffer;
    if (!buffer) {
        qWarning("Problem creating a pixel buffer.");
        fail();
    }
    outputFormatDescription_ = FormatDescription::createForImageBuffer(*buffer);
}

void VideoRenderer::reset()
{
    deleteBuffers();
}

// Leaves outputDimensions_ at its last value; a missing pool is what marks the renderer as
// unprepared.
void VideoRenderer::deleteBuffers()
{
    std::lock_guard lock(renderMutex_);
    bufferPool_.reset();
    outputFormatDescription_.reset();
    auxAttributes_.reset();
}

FormatDescriptionRef VideoRenderer::outputFormatDescription() const
{
    return outputFormatDescription_;
}

QSize VideoRenderer::outputDimensions() const
{
    return outputDimensions_;
}

QRectF VideoRenderer::effectRect() const
{
    std::lock_guard lock(effectRectMutex_);
    return effectRect_;
}

QPointF VideoRenderer::zoomCentre() const
{
    std::lock_guard lock(zoomCentreMutex_);
    return zoomCentre_;
}

void VideoRenderer::setZoomCentre(QPointF centre)
{
    std::lock_guard lock(zoomCentreMutex_);
    zoomCentre_ = centre;
}

void VideoRenderer::setEffectRect(const QRectF& rect)
{
    std::lock_guard lock(effectRectMutex_);
    effectRect_ = rect;
}

VideoRenderer::Effects VideoRenderer::currentEffects() const
{
    // Each parameter is loaded on its own, in the order of the fields of Effects. Callers take
    // this reading once per frame and pass it down instead of asking the renderer again.
    return { flippedH(), flippedV(), zoomScale(), exposureValue(), rotateDegree(), zoomCentre() };
}

// Computes the geometry without touching pixels. The order of the steps has to match
// processWithEffects, or the two render paths would give different pictures.
VideoRenderer::Plan VideoRenderer::planFor(const QSizeF& inputSize, const QSize& outputSize, const Effects& effects)
{
    const double w = outputSize.width(), h = outputSize.height();
    const QPointF centre(w / 2, h / 2);
    const QRectF frame(0, 0, w, h);
    Plan plan;
    QTransform map;
    // Everything after this scaling works in output pixels, so the later steps don't depend on the
    // input's size.
    if (inputSize.width() != w || inputSize.height() != h)
        map = QTransform::fromScale(w / inputSize.width(), h / inputSize.height());
    plan.sourceClip = QRectF(QPointF(0, 0), inputSize);
    if (effects.zooms()) {
        map *= effects.zoom(w, h);
        // The zoomed picture is cropped to the frame before it is turned.
        plan.sourceClip = map.inverted().mapRect(frame);
    }
    if (effects.exposes())
        plan.exposureEV = effects.exposureValue;
    // Mirroring negates the coordinate, and the shift brings it back into the frame: for w = 1920,
    // x = 100 becomes -100 and then 1820.
    if (effects.flips())
        map *= QTransform::fromScale(effects.flippedH ? -1 : 1, effects.flippedV ? -1 : 1)
            * QTransform::fromTranslate(effects.flippedH ? w : 0, effects.flippedV ? h : 0);
    plan.effectRect = frame;
    if (effects.rotates()) {
        const double theta = effects.rotateDegree * 2 * std::numbers::pi / 360;
        const QTransform rotation
            = aboutPoint(centre, QTransform(std::cos(theta), std::sin(theta), -std::sin(theta), std::cos(theta), 0, 0));
        const QRectF turned = rotation.mapRect(frame);
        // The turned frame's bounding box is shrunk to fit. At 90 degrees a 1920 × 1080 frame has
        // a 1080 × 1920 box, so k = min(1.78, 0.5625) = 0.5625 and the picture ends up 607.5 ×
        // 1080.
        const double k = std::min(w / turned.width(), h / turned.height());
        const QTransform fit = aboutPoint(turned.center(), QTransform::fromScale(k, k));
        map *= rotation * fit;
        plan.effectRect = fit.mapRect(turned);
    }
    plan.sourceToOutput = map;
    return plan;
}

FilterImage VideoRenderer::imageProcessing(const FilterImage& image)
{
    return processWithEffects(image, currentEffects());
}

// Applies the effects as separate image operations, with the input's own width and height as the
// frame. A null input returns before effectRect is touched.
FilterImage VideoRenderer::processWithEffects(const FilterImage& input, const Effects& effects)
{
    if (input.isNull())
        return {};
    const QRectF e = input.extent();
    const double w = e.width(), h = e.height();
    const QPointF centre(w / 2, h / 2);
    FilterImage image = input;
    // Cropping here keeps the parts magnified beyond the frame from coming back into view when the
    // picture is turned.
    if (effects.zooms())
        image = image.imageByApplyingTransform(effects.zoom(w, h)).imageByCroppingToRect(QRectF(0, 0, w, h));
    if (effects.exposes())
        image = image.applyingExposureAdjust(effects.exposureValue);
    if (effects.flips())
        image
            = image.imageByApplyingTransform(QTransform::fromScale(effects.flippedH ? -1 : 1, effects.flippedV ? -1 : 1)
                * QTransform::fromTranslate(effects.flippedH ? w : 0, effects.flippedV ? h : 0));
    if (effects.rotates()) {
        const double theta = effects.rotateDegree * 2 * std::numbers::pi / 360;
        image = image.imageByApplyingTransform(
            aboutPoint(centre, QTransform(std::cos(theta), std::sin(theta), -std::sin(theta), std::cos(theta), 0, 0)));
        const QRectF turned = image.isNull() ? QRectF() : image.extent();
        // An empty extent would make the divisions below divide by zero.
        if (!turned.isEmpty()) {
            const double k = std::min(w / turned.width(), h / turned.height());
            image = image.imageByApplyingTransform(aboutPoint(turned.center(), QTransform::fromScale(k, k)));
        }
    }
    // Has to be taken before the black background goes in, since after that the extent covers the
    // whole frame and no longer shows where the picture lies.
    setEffectRect(image.isNull() ? QRectF() : image.extent());
    return image.imageByCompositingOverImage(FilterImage::imageWithColor(Qt::black)).imageByCroppingToRect(e);
}

// Returns false when the image has no source pixel buffer or the warper fails. *effectRect is
// written only on success, and the callers then fall back to processWithEffects.
bool VideoRenderer::renderComposed(
    const FilterImage& image, PixelBuffer& output, const Effects& effects, QRectF* effectRect) const
{
    const PixelBufferRef source = image.sourcePixelBuffer();
    if (!source)
        return false;
    const Plan plan
        = planFor(QSizeF(source->width(), source->height()), QSize(output.width(), output.height()), effects);
    const FrameWarper::Job job { plan.sourceToOutput, plan.sourceClip, plan.exposureEV,
        threadCount_.load(std::memory_order_relaxed) };
    if (!FrameWarper::render(*source, output, job))
        return false;
    *effectRect = plan.effectRect;
    return true;
}

PixelBufferRef VideoRenderer::copyRenderedPixelBufferWithCIImage(const FilterImage& image)
{
    std::lock_guard lock(renderMutex_);
    if (image.isNull())
        return {};
    const std::int64_t start_ns = HostClock::nanoseconds();
    // The pool is gone after reset() or a failed preparation, and the frame then ends in a null
    // result.
    PixelBufferRef buffer = bufferPool_ ? bufferPool_->createPixelBuffer().buffer : PixelBufferRef();
    if (!buffer) {
        qWarning("Problem creating a pixel buffer.");
        return {};
    }
    // One reading serves both routes, so a fallback after a failed composed render uses the same
    // effects.
    const Effects effects = currentEffects();
    QRectF processedExtent(0, 0, buffer->width(), buffer->height());
    QRectF effect;
    if (renderPath() == RenderPath::Composed && renderComposed(image, *buffer, effects, &effect)) {
        setEffectRect(effect);
    } else {
        const QRectF e = image.extent();
        const double w = outputDimensions_.width(), h = outputDimensions_.height();
        // The composed route scales inside its plan; here the image is brought to the output size
        // first, so that the effects work on the same frame size.
        const FilterImage fitted = e.width() != w || e.height() != h
            ? image.applyingAffineTransform(QTransform::fromScale(w / e.width(), h / e.height()))
            : image;
        const FilterImage processed = processWithEffects(fitted, effects);
        processedExtent = processed.extent();
        processed.render(*buffer, processedExtent);
    }
    const std::int64_t elapsed_ns = HostClock::nanoseconds() - start_ns;
    // Logs microseconds, so the shortest time to appear is 15000.
    if (elapsed_ns >= kSlowRender_ns)
        qCInfo(lcCapture, "renderPixelBuffer t=%llu us, image=%s, filtered=%s",
            static_cast<unsigned long long>(elapsed_ns / 1000), qPrintable(rectDescription(image.extent())),
            qPrintable(rectDescription(processedExtent)));
    return buffer;
}

QImage VideoRenderer::RenderCIImage(const FilterImage& image)
{
    std::lock_guard lock(renderMutex_);
    if (image.isNull())
        return {};
    // processWithEffects overwrites effectRect with a rectangle in still-picture pixels, while its
    // readers expect the one of the pooled output frame. It is put back before returning.
    const QRectF remembered = effectRect();
    const Effects effects = currentEffects();
    const QRectF e = image.extent();
    QImage still;
    QRectF ignored;
    const PixelBufferRef source = image.sourcePixelBuffer();
    if (renderPath() == RenderPath::Composed && source) {
        // As large as the source, so the plan needs no fitting scale and the still keeps full
        // resolution.
        PixelBufferRef buffer = PixelBuffer::create(source->width(), source->height());
        if (buffer && renderComposed(image, *buffer, effects, &ignored)) {
            // The picture uses the buffer's memory and keeps the buffer alive until it goes.
            auto* keeper = new PixelBufferRef(buffer);
            still = QImage(
                buffer->baseAddress(), buffer->width(), buffer->height(), qsizetype(buffer->bytesPerRow()),
                QImage::Format_ARGB32_Premultiplied, [](void* info) { delete static_cast<PixelBufferRef*>(info); },
                keeper);
        }
    }
    // Reached for the step-by-step path, for an image without a source buffer, and when creating
    // the buffer or rendering into it failed.
    if (still.isNull())
        still = processWithEffects(image, effects).toQImage(e);
    setEffectRect(remembered);
    return still;
}

} // namespace vistrel
