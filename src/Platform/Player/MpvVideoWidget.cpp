#include "Platform/Player/MpvVideoWidget.h"

#include "Platform/Player/MpvPlayer.h"

#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <mpv/client.h>
#include <mpv/render_gl.h>

namespace vistrel {

namespace {
void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}
} // namespace

MpvVideoWidget::MpvVideoWidget(MpvPlayer* player, QWidget* parent)
    : QOpenGLWidget(parent)
    , player_(player)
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
        update();
    });
    connect(player, &MpvPlayer::statusChanged, this, [this] { checkReadyForDisplay(); });
}

MpvVideoWidget::~MpvVideoWidget()
{
    freeRenderContext();
}

void MpvVideoWidget::setPictureVisible(bool visible)
{
    if (visible == pictureVisible_)
        return;
    pictureVisible_ = visible;
    update();
}

void MpvVideoWidget::whenRenderContextReady(std::function<void()> call)
{
    if (render_)
        call();
    else
        waitingForContext_.push_back(std::move(call));
}

void MpvVideoWidget::initializeGL()
{
    if (!player_ || render_)
        return;
    // Qt drops the GL context when the widget moves to another window; mpv's goes with it.
    connect(
        context(), &QOpenGLContext::aboutToBeDestroyed, this, &MpvVideoWidget::freeRenderContext, Qt::UniqueConnection);
    mpv_opengl_init_params glInit { &procAddress, nullptr };
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_API_TYPE, apiType },
        { MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    if (mpv_render_context_create(&render_, player_->handle(), params) < 0) {
        qWarning("mpv_render_context_create failed");
        render_ = nullptr;
        return;
    }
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
    makeCurrent();
    // No update callback runs after this returns.
    mpv_render_context_free(render_);
    render_ = nullptr;
    doneCurrent();
}

void MpvVideoWidget::onMpvUpdate()
{
    updatePosted_ = false;
    if (!render_)
        return;
    if (mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME)
        update();
}

void MpvVideoWidget::paintGL()
{
    QOpenGLFunctions* gl = context()->functions();
    if (!render_) {
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo { int(defaultFramebufferObject()), int(width() * ratio), int(height() * ratio), 0 };
    int flipY = 1;
    // The frame's display time is mpv's business; the GUI thread does not wait for it.
    int blockForTargetTime = 0;
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_OPENGL_FBO, &fbo },
        { MPV_RENDER_PARAM_FLIP_Y, &flipY },
        { MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    mpv_render_context_render(render_, params);
    if (frameAtOutput_)
        frameSinceItemChange_ = true;
    if (!pictureVisible_) {
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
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
