/*
 * Holds one image (a still picture, a pixel buffer or a filter image) or none, and draws it or
 * supplies a GL child with what it needs to draw. A setter goes through replaceImage(), which
 * marks the cached pixels stale and requests a redraw. At the draw, placement() turns extent,
 * effect rectangle, scale and anchor into a source and a destination rectangle, and pixels()
 * delivers a buffer for the source. The painter path then scales in updateScaled() and blits; both
 * paths end in finishDraw(). Image and view rectangles count y from the bottom, buffer rows run
 * from the top.
 */
#include "Preview/OVNOpenGLView.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/GeometryText.h"
#include "Core/ViewMapping.h"
#include "Platform/Image/FrameWarper.h"
#include "Platform/Media/HostClock.h"
#include "Preview/PreviewGLSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtDebug>
#include <algorithm>
#include <cstring>

namespace vistrel {

namespace {

// 15 ms, nearly a whole frame at 60 Hz (16.7 ms); finishDraw() logs draws that take this long or
// longer.
constexpr std::int64_t kSlowDraw_ns = 15'000'000;

} // namespace

OVNOpenGLView::OVNOpenGLView(QWidget* parent, ViewDrawing drawing)
    : QWidget(parent)
    , drawing_(resolvedViewDrawing(drawing))
{
    if (drawing_ == ViewDrawing::OpenGL) {
        surface_ = new PreviewGLSurface(this);
        surface_->resize(size());
    }
    // Needs surface_ to be set already, as the attribute is for the painter path only.
    updateOpaquePainting();
}

void OVNOpenGLView::updateOpaquePainting()
{
    // An opaque background covers every pixel, so Qt need not paint the widgets below first.
    setAttribute(Qt::WA_OpaquePaintEvent, !surface_ && backgroundColor_.alpha() == 255);
}

OVNOpenGLView::~OVNOpenGLView() = default;

QImage OVNOpenGLView::grabPicture()
{
    // grab() goes through paintEvent(), so on the painter path a grab emits frameDrawn as well.
    return surface_ ? surface_->grabFramebuffer() : grab().toImage();
}

void OVNOpenGLView::setImage(const QImage& picture)
{
    // Copies of one QImage share the cache key, and changing a copy gives it a new one, so no
    // pixels need comparing.
    if (const QImage* current = std::get_if<QImage>(&image_); current && current->cacheKey() == picture.cacheKey())
        return;
    replaceImage(picture.isNull() ? Image() : Image(picture));
}

void OVNOpenGLView::setPixelBuffer(PixelBufferRef frame)
{
    // The reference is compared, not the bytes: new content written in place into the buffer
    // already shown does not cause a redraw here.
    if (const PixelBufferRef* current = std::get_if<PixelBufferRef>(&image_); current && *current == frame)
        return;
    replaceImage(frame ? Image(std::move(frame)) : Image());
}

void OVNOpenGLView::setFilterImage(const FilterImage& image)
{
    // Two filter images match only through a shared source buffer. One without such a buffer is
    // taken as new and rendered again, even if it would look the same.
    if (const FilterImage* current = std::get_if<FilterImage>(&image_)) {
        const PixelBufferRef frame = current->sourcePixelBuffer();
        if (frame && frame == image.sourcePixelBuffer())
            return;
    }
    replaceImage(image.isNull() ? Image() : Image(image));
}

void OVNOpenGLView::clearImage()
{
    replaceImage(Image());
}

void OVNOpenGLView::replaceImage(Image image)
{
    if (std::holds_alternative<std::monostate>(image) && std::holds_alternative<std::monostate>(image_))
        return;
    // The setters turn null input into monostate, so a held picture or frame is not null;
    // hasImage() and the dereference in imageExtent() rely on that.
    image_ = std::move(image);
    // The converted still picture is dropped and made again on demand, while renderBuffer_ and
    // scaled_ keep their memory for reuse and are only marked stale.
    pictureBuffer_.reset();
    scaledStale_ = true;
    renderStale_ = true;
    if (surface_)
        surface_->invalidateTexture();
    redraw();
}

void OVNOpenGLView::redraw()
{
    // On the OpenGL path only the surface redraws: an update of this widget would repaint the
    // widgets above it (the canvas) for nothing.
    if (surface_)
        surface_->update();
    else
        update();
}

bool OVNOpenGLView::hasImage() const
{
    return !std::holds_alternative<std::monostate>(image_);
}

QImage OVNOpenGLView::picture() const
{
    const QImage* picture = std::get_if<QImage>(&image_);
    return picture ? *picture : QImage();
}

PixelBufferRef OVNOpenGLView::pixelBuffer() const
{
    const PixelBufferRef* frame = std::get_if<PixelBufferRef>(&image_);
    return frame ? *frame : PixelBufferRef();
}

FilterImage OVNOpenGLView::filterImage() const
{
    const FilterImage* image = std::get_if<FilterImage>(&image_);
    return image ? *image : FilterImage();
}

QRectF OVNOpenGLView::imageExtent() const
{
    if (const QImage* picture = std::get_if<QImage>(&image_))
        return QRectF(QPointF(0, 0), QSizeF(picture->size()));
    if (const PixelBufferRef* frame = std::get_if<PixelBufferRef>(&image_))
        return QRectF(0, 0, (*frame)->width(), (*frame)->height());
    if (const FilterImage* image = std::get_if<FilterImage>(&image_))
        return image->extent();
    return {};
}

void OVNOpenGLView::setBackgroundColor(const QColor& color)
{
    if (color == backgroundColor_)
        return;
    backgroundColor_ = color;
    updateOpaquePainting();
    redraw();
}

void OVNOpenGLView::reshape()
{
    needReshape_ = true;
    redraw();
}

void OVNOpenGLView::setRelScale(double relScale)
{
    // NaN compares unequal to everything, itself included, so it always redraws.
    if (relScale == relScale_)
        return;
    relScale_ = relScale;
    redraw();
}

void OVNOpenGLView::setAnchor(QPointF anchor)
{
    // Compared by coordinate because the == of QPointF is approximate and would swallow very small
    // moves.
    if (anchor.x() == anchor_.x() && anchor.y() == anchor_.y())
        return;
    anchor_ = anchor;
    redraw();
}

void OVNOpenGLView::setEffectRect(const QRectF& effectRect)
{
    if (effectRect == effectRect_)
        return;
    qCInfo(lcCapture).noquote() << "-[OVNOpenGLView setEffectRect:]" << rectDescription(effectRect);
    effectRect_ = effectRect;
    redraw();
}

void OVNOpenGLView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (surface_)
        surface_->resize(size());
    needReshape_ = true;
}

QSizeF OVNOpenGLView::viewPixels() const
{
    // Device pixels, not widget units: a view 400 wide at a ratio of 1.5 has 600.
    const qreal ratio = devicePixelRatioF();
    return QSizeF(width() * ratio, height() * ratio);
}

std::optional<ViewMapping> OVNOpenGLView::mapping(QSizeF viewSize) const
{
    const QRectF source = effectRect_.isEmpty() ? imageExtent() : effectRect_;
    // An infinite image (a solid colour) without an effect rectangle has no size to fit.
    if (!hasImage() || source.isEmpty() || source == FilterImage::infiniteRect())
        return std::nullopt;
    return ViewMapping::make(
        viewSize, source.size(), fitModeSource_ ? fitModeSource_() : ViewFitMode::Fit, relScale_, anchor_);
}

std::optional<OVNOpenGLView::Placement> OVNOpenGLView::placement(QSizeF viewPixels) const
{
    const auto mapped = mapping(viewPixels);
    if (!mapped)
        return std::nullopt;
    // Rounded outward: the smallest whole-pixel rectangle holding the exact one.
    return Placement { effectRect_.isEmpty() ? imageExtent() : effectRect_,
        mapped->contentRectInView().toAlignedRect() };
}

// Must agree with the region pixels() reports, because PreviewGLSurface compares the two to decide
// whether its texture still fits. A rendered filter image gives the source cut to its extent and
// rounded outward, so x from 10.4 to 30.6 becomes 10 to 31, 21 pixels wide.
QRect OVNOpenGLView::pixelRegion(const QRectF& source) const
{
    const FilterImage* filter = std::get_if<FilterImage>(&image_);
    if (filter && !filter->sourcePixelBuffer())
        return source.intersected(filter->extent()).toAlignedRect();
    return imageExtent().toAlignedRect();
}

// Frames, and filter images that wrap one unchanged, are handed out without a copy. Other filter
// images are rendered into renderBuffer_ for the wanted region only, and a still picture is
// converted once into pictureBuffer_. The caller does not own the result, and `region` is of use
// only when the pointer is not null.
const PixelBuffer* OVNOpenGLView::pixels(const QRectF& source, QRect* region)
{
    PixelBufferRef frame = pixelBuffer();
    const FilterImage* filter = std::get_if<FilterImage>(&image_);
    if (filter && !frame)
        frame = filter->sourcePixelBuffer();
    if (frame) {
        *region = QRect(0, 0, frame->width(), frame->height());
        return frame.get();
    }
    if (filter) {
        const QRect wanted = pixelRegion(source);
        *region = wanted;
        if (wanted.isEmpty())
            return nullptr;
        // An unchanged filter image is rendered again only when another region is wanted.
        if (renderBuffer_ && renderRegion_ == wanted && !renderStale_)
            return renderBuffer_.get();
        if (!renderBuffer_ || renderBuffer_->width() != wanted.width() || renderBuffer_->height() != wanted.height())
            renderBuffer_ = PixelBuffer::create(wanted.width(), wanted.height());
        if (!renderBuffer_)
            return nullptr;
        // render() leaves pixels outside the extent untouched; start from transparent black.
        std::fill_n(renderBuffer_->baseAddress(), renderBuffer_->dataSize(), std::uint8_t(0));
        if (!filter->render(*renderBuffer_, wanted))
            return nullptr;
        renderRegion_ = wanted;
        renderStale_ = false;
        return renderBuffer_.get();
    }
    const QImage* picture = std::get_if<QImage>(&image_);
    if (!picture)
        return nullptr;
    *region = QRect(QPoint(0, 0), picture->size());
    if (!pictureBuffer_) {
        // Premultiplied 32-bit pixels are B, G, R, A in memory (little-endian).
        const QImage bgra = picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pictureBuffer_ = PixelBuffer::create(bgra.width(), bgra.height());
        if (!pictureBuffer_)
            return nullptr;
        // Copied row by row, since the two images may pad their rows differently.
        for (int y = 0; y < bgra.height(); ++y)
            std::memcpy(pictureBuffer_->row(y), bgra.constScanLine(y), std::size_t(bgra.width()) * 4);
    }
    return pictureBuffer_.get();
}

void OVNOpenGLView::paintEvent(QPaintEvent* event)
{
    // The surface lies over this widget and calls finishDraw() itself.
    if (surface_)
        return;
    const std::int64_t start_ns = HostClock::nanoseconds();
    QPainter painter(this);
    if (backgroundColor_.alpha() > 0)
        painter.fillRect(event->rect(), backgroundColor_);

    const QSizeF view = viewPixels();
    if (const std::optional<Placement> where = placement(view)) {
        // A magnified destination can reach far outside the view: x from -500 to 1500 in a view
        // 1000 pixels wide leaves 0 to 1000, and only that part is scaled.
        const QRect visible = where->destination & QRect(QPoint(0, 0), view.toSize());
        updateScaled(*where, visible);
        if (scaled_ && !visible.isEmpty()) {
            const qreal ratio = devicePixelRatioF();
            // Wraps the memory of scaled_ without copying it, so it must not outlive that buffer;
            // it is drawn at once.
            QImage shown(scaled_->baseAddress(), scaled_->width(), scaled_->height(), qsizetype(scaled_->bytesPerRow()),
                QImage::Format_ARGB32_Premultiplied);
            // Makes one scaled pixel cover one device pixel, so the painter does not scale a
            // second time.
            shown.setDevicePixelRatio(ratio);
            // `visible` counts y from the bottom, the painter from the top.
            painter.drawImage(
                QPointF(visible.x() / ratio, (view.height() - visible.y() - visible.height()) / ratio), shown);
        }
    }
    finishDraw(start_ns);
}

void OVNOpenGLView::updateScaled(const Placement& where, const QRect& visible)
{
    // A repaint for the widgets above (a pencil stroke) blits what was scaled for this image.
    if (!scaledStale_ && scaledPlacement_ && scaledPlacement_->source == where.source
        && scaledPlacement_->destination == where.destination && scaledVisible_ == visible)
        return;
    // Cleared first, so that an early return below leaves nothing to match and the next paint
    // tries again.
    scaledPlacement_.reset();
    if (visible.isEmpty())
        return;
    QRect region;
    const PixelBuffer* source = pixels(where.source, &region);
    if (!source)
        return;
    if (!scaled_ || scaled_->width() != visible.width() || scaled_->height() != visible.height())
        scaled_ = PixelBuffer::create(visible.width(), visible.height());
    if (!scaled_)
        return;
    // Source pixels (from the bottom left of what pixels() gave) onto the visible part of the
    // destination, the same map the OpenGL path's texture coordinates make.
    const QRectF local = where.source.translated(-region.topLeft());
    // mapping() has refused an empty source, so neither divisor is 0.
    const double sx = where.destination.width() / local.width();
    const double sy = where.destination.height() / local.height();
    FrameWarper::Job job;
    // The offset brings the source's corner to the destination's corner, counted from the visible
    // part. With local x 2, scale 2, destination x -50 and visible x 0 it is -50 - 0 - 4 = -54,
    // and source x 2 lands on 2 * 2 - 54 = -50.
    job.sourceToOutput = QTransform(sx, 0, 0, sy, where.destination.x() - visible.x() - local.x() * sx,
        where.destination.y() - visible.y() - local.y() * sy);
    // The buffer may hold more than the source rectangle, such as the bands around a rotated
    // frame, so the clip names the part wanted.
    job.sourceClip = local;
    if (!FrameWarper::render(*source, *scaled_, job))
        return;
    scaledPlacement_ = where;
    scaledVisible_ = visible;
    scaledStale_ = false;
}

void OVNOpenGLView::finishDraw(std::int64_t start_ns)
{
    // Cleared only at the end, because paintGL() reads it earlier in the same draw to decide on a
    // new projection.
    needReshape_ = false;
    const std::int64_t elapsed_ns = HostClock::nanoseconds() - start_ns;
    if (elapsed_ns >= kSlowDraw_ns)
        qCInfo(lcCapture, "drawRect t=%llu us, %s", static_cast<unsigned long long>(elapsed_ns / 1000),
            qPrintable(sizeDescription(imageExtent().size())));
    // With a surface, frameDrawn comes from its frameSwapped signal; emitting it here too would
    // report one frame twice.
    if (!surface_)
        emit frameDrawn();
}

} // namespace vistrel
