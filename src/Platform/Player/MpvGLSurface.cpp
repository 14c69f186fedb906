/*
 * Draws mpv's video into the framebuffer of a child of the video widget. initializeGL creates the
 * render context and hands it to the parent, which holds the pointer; paintGL fetches it from
 * there on each repaint. Release happens when Qt announces the end of the GL context or in the
 * destructor, whichever comes first.
 */
#include "Platform/Player/MpvGLSurface.h"

#include "Platform/Player/MpvPlayer.h"
#include "Platform/Player/MpvVideoWidget.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <mpv/render_gl.h>

namespace vistrel {

namespace {
void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}
} // namespace

MpvGLSurface::MpvGLSurface(MpvVideoWidget* view)
    : QOpenGLWidget(view)
    , view_(view)
{
    // The layers above handle the mouse and keys; this only draws.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

MpvGLSurface::~MpvGLSurface()
{
    // Must run here: the base destructor tears down the GL context, which mpv needs to free its
    // objects.
    releaseRenderContext();
}

void MpvGLSurface::initializeGL()
{
    // After a release the pointer is null again, so a new GL context gets a new render context.
    if (!view_->player() || view_->renderContext())
        return;
    // Qt drops the GL context when the widget moves to another window; mpv's goes with it.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &MpvGLSurface::releaseRenderContext,
        Qt::UniqueConnection);
    mpv_opengl_init_params glInit { &procAddress, nullptr };
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_API_TYPE, apiType },
        { MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    mpv_render_context* render = nullptr;
    if (mpv_render_context_create(&render, view_->player()->handle(), params) < 0) {
        qWarning("mpv_render_context_create (OpenGL) failed");
        return;
    }
    view_->attachRenderContext(render);
}

void MpvGLSurface::releaseRenderContext()
{
    // Makes a second call harmless, as when the destructor follows aboutToBeDestroyed.
    if (!view_->renderContext() || !context())
        return;
    makeCurrent();
    view_->freeRenderContext();
    doneCurrent();
}

void MpvGLSurface::paintGL()
{
    QOpenGLFunctions* gl = context()->functions();
    if (mpv_render_context* render = view_->renderContext()) {
        const qreal ratio = devicePixelRatioF();
        // mpv wants device pixels: 800x450 at ratio 1.5 gives 1200x675.
        mpv_opengl_fbo fbo { int(defaultFramebufferObject()), int(width() * ratio), int(height() * ratio), 0 };
        // OpenGL's framebuffer origin is at the bottom left, so an unflipped frame would be upside
        // down.
        int flipY = 1;
        // The frame's display time is mpv's business; the GUI thread does not wait for it.
        int blockForTargetTime = 0;
        mpv_render_param params[] = {
            { MPV_RENDER_PARAM_OPENGL_FBO, &fbo },
            { MPV_RENDER_PARAM_FLIP_Y, &flipY },
            { MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime },
            { MPV_RENDER_PARAM_INVALID, nullptr },
        };
        mpv_render_context_render(render, params);
        view_->finishRender();
        if (view_->isPictureVisible())
            return;
    }
    // Reached without a render context, or with the picture hidden, when black covers the frame
    // just rendered.
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace vistrel
