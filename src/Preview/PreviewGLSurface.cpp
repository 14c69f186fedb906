/*
 * Draws the view's image as one textured rectangle with OpenGL. The view decides the geometry and
 * supplies the pixels; paintGL() asks it for the placement, uploads the buffer only when the
 * texture is stale or another region is needed, draws, and reports back through finishDraw(). The
 * texture and the shader program belong to the GL context: initializeGL() prepares for a new
 * context, and releaseGL() frees them while the old one still exists.
 */
#include "Preview/PreviewGLSurface.h"

#include "Platform/Media/HostClock.h"
#include "Preview/OVNOpenGLView.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QSurfaceFormat>
#include <QtDebug>

namespace vistrel {

namespace {

// Desktop GL names; the widget runs on desktop OpenGL where BGRA uploads are core.
constexpr GLenum kBGRA = 0x80E1;
constexpr GLenum kUnpackRowLength = 0x0CF2;

const char* const kVertexShader = R"(
attribute highp vec2 position;
attribute highp vec2 texCoord;
uniform highp mat4 projection;
varying highp vec2 uv;
void main()
{
    uv = texCoord;
    gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
uniform sampler2D frame;
varying highp vec2 uv;
void main()
{
    gl_FragColor = texture2D(frame, uv);
}
)";

} // namespace

PreviewGLSurface::PreviewGLSurface(OVNOpenGLView* view)
    : QOpenGLWidget(view)
    , view_(view)
{
    // The format has to be set before the widget is first shown, when Qt creates the context. The
    // alpha bits let a transparent background colour survive in the framebuffer.
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setSwapInterval(1);
    surfaceFormat.setAlphaBufferSize(8);
    setFormat(surfaceFormat);
    // The view handles the mouse and keys; this only draws.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QOpenGLWidget::frameSwapped, view, &OVNOpenGLView::frameDrawn);
}

PreviewGLSurface::~PreviewGLSurface()
{
    // Without a context, as when the widget was never shown, there is nothing to release.
    if (context()) {
        // The base class destroys the context after this body, when the members are gone.
        disconnect(context(), nullptr, this, nullptr);
        makeCurrent();
        releaseGL();
        doneCurrent();
    }
}

void PreviewGLSurface::initializeGL()
{
    initializeOpenGLFunctions();
    // Qt can replace the context, for example when the widget moves to another window, and then
    // calls initializeGL() again. The old context's objects have to go while it can still be made
    // current.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        releaseGL();
        doneCurrent();
    });

    // This state holds for the life of the context; paintGL() changes only the scissor test, and
    // turns it off again after drawing.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glStencilMask(0);
    glClearColor(0, 0, 0, 0);

    program_ = std::make_unique<QOpenGLShaderProgram>();
    program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    // Locations take effect at linking, so they are bound before it; drawTexture() relies on 0 and
    // 1.
    program_->bindAttributeLocation("position", 0);
    program_->bindAttributeLocation("texCoord", 1);
    // After a failed link drawTexture() returns early and only the background is seen.
    if (!program_->link())
        qWarning().noquote() << "OVNOpenGLView: shader link failed:" << program_->log();

    // A new context has neither the texture nor the viewport, so both are set up again at the next
    // draw.
    textureStale_ = true;
    viewportSize_ = {};
}

// The context must be current. Calling it twice does no harm, since the first call leaves no
// texture name and no program behind.
void PreviewGLSurface::releaseGL()
{
    if (texture_)
        glDeleteTextures(1, &texture_);
    texture_ = 0;
    textureSize_ = {};
    textureStale_ = true;
    program_.reset();
}

void PreviewGLSurface::paintGL()
{
    const std::int64_t start_ns = HostClock::nanoseconds();
    const QSizeF viewPixels = view_->viewPixels();

    if (view_->needReshape() || viewportSize_ != viewPixels.toSize()) {
        glViewport(0, 0, int(viewPixels.width()), int(viewPixels.height()));
        projection_.setToIdentity();
        // The projection's origin is the bottom left with one unit per device pixel, so the
        // placement's rectangles serve as vertex positions unchanged.
        projection_.ortho(0, float(viewPixels.width()), 0, float(viewPixels.height()), -1, 1);
        viewportSize_ = viewPixels.toSize();
    }

    const QColor background = view_->backgroundColor();
    glClearColor(
        float(background.redF()), float(background.greenF()), float(background.blueF()), float(background.alphaF()));
    glClear(GL_COLOR_BUFFER_BIT);

    if (const std::optional<OVNOpenGLView::Placement> placement = view_->placement(viewPixels)) {
        // The whole view is the dirty area: a GL widget always repaints all of it.
        glScissor(0, 0, int(viewPixels.width()), int(viewPixels.height()));
        glEnable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        // The region can change while the image stays: a new effect rectangle on a rendered filter
        // image needs other pixels.
        if (textureStale_ || textureRegion_ != view_->pixelRegion(placement->source)) {
            if (const PixelBuffer* pixels = view_->pixels(placement->source, &textureRegion_))
                uploadPixels(*pixels);
            else
                textureRegion_ = {};
            // Cleared after a failure too: the region is then empty, differs from the non-empty
            // one wanted, and so makes the next draw try again.
            textureStale_ = false;
        }
        drawTexture(placement->destination, placement->source);
        glDisable(GL_SCISSOR_TEST);
    }
    view_->finishDraw(start_ns);
}

void PreviewGLSurface::uploadPixels(const PixelBuffer& pixels)
{
    const QSize size(pixels.width(), pixels.height());
    if (!texture_) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The default minifying filter expects mipmaps, which are not made here. Clamping keeps
        // linear filtering from mixing in the opposite edge at the border.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length is in pixels of 4 bytes and covers padding: 7744 bytes per row give 1936,
    // even if the picture is 1920 wide.
    glPixelStorei(kUnpackRowLength, int(pixels.bytesPerRow() / 4));
    // Straight from the buffer's memory: the driver's copy into the texture is the only one.
    if (size == textureSize_) {
        // The same size reuses the texture's storage; only another size allocates it anew.
        glTexSubImage2D(
            GL_TEXTURE_2D, 0, 0, 0, size.width(), size.height(), kBGRA, GL_UNSIGNED_BYTE, pixels.baseAddress());
    } else {
        glTexImage2D(
            GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, kBGRA, GL_UNSIGNED_BYTE, pixels.baseAddress());
        textureSize_ = size;
    }
    // The setting stays in the context, so it goes back to the default for later uploads.
    glPixelStorei(kUnpackRowLength, 0);
}

void PreviewGLSurface::drawTexture(const QRect& destination, const QRectF& source)
{
    if (!program_ || !program_->isLinked() || !texture_ || destination.isEmpty() || textureRegion_.isEmpty())
        return;
    const float left = float(destination.left());
    // Left plus width, because QRect::right() is one pixel less. In y-up coordinates top() is the
    // lower edge, hence `bottom` below.
    const float right = float(destination.left() + destination.width());
    const float bottom = float(destination.top());
    const float top = float(destination.top() + destination.height());
    const GLfloat positions[] = { left, bottom, right, bottom, left, top, right, top };

    // Texture rows are stored top row first, while `source` counts y from the bottom.
    const QRectF local = source.translated(-textureRegion_.topLeft());
    const float width = float(textureRegion_.width());
    const float height = float(textureRegion_.height());
    const float u0 = float(local.left()) / width;
    const float u1 = float(local.left() + local.width()) / width;
    // The flip in numbers: in a region 100 high, a source from y 10 to 90 gives tBottom = 0.9 and
    // tTop = 0.1.
    const float tBottom = 1.0f - float(local.top()) / height;
    const float tTop = 1.0f - float(local.top() + local.height()) / height;
    const GLfloat texCoords[] = { u0, tBottom, u1, tBottom, u0, tTop, u1, tTop };

    program_->bind();
    program_->setUniformValue("projection", projection_);
    // The sampler takes the number of the texture unit, here unit 0 as activated next, not the
    // texture's name.
    program_->setUniformValue("frame", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    program_->enableAttributeArray(0);
    program_->enableAttributeArray(1);
    // The arrays are read from this function's stack when glDrawArrays() runs, so they must live
    // until then.
    program_->setAttributeArray(0, GL_FLOAT, positions, 2);
    program_->setAttributeArray(1, GL_FLOAT, texCoords, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program_->disableAttributeArray(0);
    program_->disableAttributeArray(1);
    program_->release();
}

} // namespace vistrel
