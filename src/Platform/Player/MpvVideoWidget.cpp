#include "Platform/Player/MpvVideoWidget.h"

#include "Platform/Player/MpvGLSurface.h"
#include "Platform/Player/MpvPlayer.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>

#include <mpv/client.h>
#include <mpv/render.h>

namespace vistrel {

MpvVideoWidget::MpvVideoWidget(MpvPlayer* player, QWidget* parent, ViewDrawing drawing)
    : QWidget(parent)
    , player_(player)
    , drawing_(resolvedViewDrawing(drawing))
{
    setObjectName(QStringLiteral("movieLayer"));
    connect(player, &MpvPlayer::currentItemChanged, this, [this] {
        frameAtOutput_ = false;
        frameSinceItemChange_ = false;
        setReadyForDisplay(false);
    });
    // Any render from now on draws the frame, the one mpv has kept included.
    connect(player, &MpvPlayer::playbackRestarted, this, [this] {
        frameAtOutput_ = true;
        frameStale_ = true;
        redraw();
    });
    connect(player, &MpvPlayer::statusChanged, this, [this] { checkReadyForDisplay(); });
    if (drawing_ == ViewDrawing::OpenGL) {
        surface_ = new MpvGLSurface(this);
        surface_->resize(size());
    } else {
        // The frame, or black, covers every pixel.
        setAttribute(Qt::WA_OpaquePaintEvent);
        createSoftwareRenderContext();
    }
}

MpvVideoWidget::~MpvVideoWidget()
{
    // The surface frees the OpenGL render context while this widget is still whole.
    delete surface_;
    freeRenderContext();
}

void MpvVideoWidget::createSoftwareRenderContext()
{
    char apiType[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_API_TYPE, apiType },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    mpv_render_context* render = nullptr;
    if (mpv_render_context_create(&render, player_->handle(), params) < 0) {
        qWarning("mpv_render_context_create (software) failed");
        return;
    }
    attachRenderContext(render);
}

MpvPlayer* MpvVideoWidget::player() const
{
    return player_;
}

QImage MpvVideoWidget::grabPicture()
{
    return surface_ ? surface_->grabFramebuffer() : grab().toImage();
}

void MpvVideoWidget::setPictureVisible(bool visible)
{
    if (visible == pictureVisible_)
        return;
    pictureVisible_ = visible;
    redraw();
}

void MpvVideoWidget::whenRenderContextReady(std::function<void()> call)
{
    if (render_)
        call();
    else
        waitingForContext_.push_back(std::move(call));
}

void MpvVideoWidget::attachRenderContext(mpv_render_context* render)
{
    render_ = render;
    mpv_render_context_set_update_callback(
        render_,
        [](void* context) {
            auto* self = static_cast<MpvVideoWidget*>(context);
            if (!self->updatePosted_.exchange(true))
                QMetaObject::invokeMethod(self, &MpvVideoWidget::onMpvUpdate, Qt::QueuedConnection);
        },
        this);
    auto waiting = std::move(waitingForContext_);
    waitingForContext_.clear();
    for (auto& call : waiting)
        call();
}

void MpvVideoWidget::freeRenderContext()
{
    if (!render_)
        return;
    // No update callback runs after this returns.
    mpv_render_context_free(render_);
    render_ = nullptr;
}

void MpvVideoWidget::redraw()
{
    // On the OpenGL path only the surface redraws: an update of this widget would repaint the
    // widgets above it (the canvas) for nothing.
    if (surface_)
        surface_->update();
    else
        update();
}

void MpvVideoWidget::onMpvUpdate()
{
    updatePosted_ = false;
    if (!render_)
        return;
    if (!(mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME))
        return;
    // mpv's video output waits for this render before it takes the next frame: on the painter
    // path it is made now, and only the blit waits for Qt's paint.
    if (!surface_)
        renderSoftware();
    redraw();
}

void MpvVideoWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (surface_)
        surface_->resize(size());
    frameStale_ = true;
}

void MpvVideoWidget::paintEvent(QPaintEvent* event)
{
    if (surface_)
        return;
    // A repaint for the widgets above (a pencil stroke) blits the frame rendered before.
    if (frameStale_ || frame_.isNull())
        renderSoftware();
    QPainter painter(this);
    if (pictureVisible_ && !frame_.isNull())
        painter.drawImage(QPointF(0, 0), frame_);
    else
        painter.fillRect(event->rect(), Qt::black);
}

void MpvVideoWidget::renderSoftware()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!render_ || pixels.isEmpty())
        return;
    if (!buffer_ || buffer_->width() != pixels.width() || buffer_->height() != pixels.height()) {
        frame_ = QImage();
        // Rows and start aligned to 64 bytes, as mpv's scalers want them for their fast paths.
        buffer_ = PixelBuffer::create(pixels.width(), pixels.height());
        if (!buffer_)
            return;
        frame_ = QImage(buffer_->baseAddress(), pixels.width(), pixels.height(), qsizetype(buffer_->bytesPerRow()),
            QImage::Format_RGB32);
        frame_.setDevicePixelRatio(ratio);
    }
    int size[2] = { pixels.width(), pixels.height() };
    // QImage::Format_RGB32 is B, G, R, X in memory (little-endian). mpv leaves the X byte
    // undefined; Qt's raster engine reads RGB32 pixels as opaque whatever it holds.
    char format[] = "bgr0";
    std::size_t stride = buffer_->bytesPerRow();
    int blockForTargetTime = 0;
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_SW_SIZE, size },
        { MPV_RENDER_PARAM_SW_FORMAT, format },
        { MPV_RENDER_PARAM_SW_STRIDE, &stride },
        { MPV_RENDER_PARAM_SW_POINTER, buffer_->baseAddress() },
        { MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    if (mpv_render_context_render(render_, params) < 0) {
        frame_ = QImage();
        return;
    }
    frameStale_ = false;
    finishRender();
}

void MpvVideoWidget::finishRender()
{
    if (frameAtOutput_)
        frameSinceItemChange_ = true;
    // Told after the paint, so that listeners may change the widgets.
    QMetaObject::invokeMethod(this, &MpvVideoWidget::checkReadyForDisplay, Qt::QueuedConnection);
}

void MpvVideoWidget::checkReadyForDisplay()
{
    if (!player_ || player_->status() != PlayerItemStatus::ReadyToPlay) {
        setReadyForDisplay(false);
        return;
    }
    if (frameSinceItemChange_)
        setReadyForDisplay(true);
}

void MpvVideoWidget::setReadyForDisplay(bool ready)
{
    if (ready == readyForDisplay_)
        return;
    readyForDisplay_ = ready;
    emit readyForDisplayChanged(ready);
}

} // namespace vistrel
