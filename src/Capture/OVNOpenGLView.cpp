/*
 * Draws one image, either a QImage or a pixel buffer, as a textured rectangle over a background
 * colour in an OpenGL widget. The setters only store state and ask for a repaint; the GL work
 * waits for paintGL, where the context is current. There needReshape_ renews the viewport and
 * projection, and textureStale_ triggers an upload before drawing. The shader program is built in
 * initializeGL, the texture on the first upload, and releaseGL drops both.
 */
#include "Capture/OVNOpenGLView.h"

#include "Core/AppController.h"
#include "Platform/Media/HostClock.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QSurfaceFormat>
#include <QtDebug>
#include <cmath>

namespace vistrel {

namespace {

// A paint that takes 15 ms or more is logged; a frame at 60 Hz lasts about 16.7 ms.
constexpr std::int64_t kSlowDraw_ns = 15'000'000;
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

QString sizeString(QSizeF size)
{
    return QStringLiteral("{%1, %2}").arg(size.width()).arg(size.height());
}

QString rectString(const QRectF& rect)
{
    return QStringLiteral("{{%1, %2}, %3}").arg(rect.x()).arg(rect.y()).arg(sizeString(rect.size()));
}

// Read again on every paint; without a controller the image is fitted.
ViewFitMode currentFitMode()
{
    const AppController* controller = appController();
    return controller && controller->isFillMode() ? ViewFitMode::Fill : ViewFitMode::Fit;
}

} // namespace

OVNOpenGLView::OVNOpenGLView(QWidget* parent)
    : QOpenGLWidget(parent)
{
    // The format has to be set before the widget creates its context, hence in the constructor. A
    // swap interval of 1 ties buffer swaps to the display's refresh.
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setSwapInterval(1);
    surfaceFormat.setAlphaBufferSize(8);
    setFormat(surfaceFormat);
}

OVNOpenGLView::~OVNOpenGLView()
{
    // There is no context if the widget was never initialized, and deleting GL objects needs it
    // current.
    if (context()) {
        makeCurrent();
        releaseGL();
        doneCurrent();
    }
}

// An equal cache key means the same picture data, so no new upload is needed. A null picture is
// stored as "no image", so a stored QImage is never null.
void OVNOpenGLView::setImage(const QImage& picture)
{
    if (const QImage* current = std::get_if<QImage>(&image_); current && current->cacheKey() == picture.cacheKey())
        return;
    replaceImage(picture.isNull() ? Image() : Image(picture));
}

// Passing the current buffer again does nothing, even if its pixels were rewritten. A null frame
// becomes "no image", which lets the code below dereference a stored frame without a check.
void OVNOpenGLView::setPixelBuffer(PixelBufferRef frame)
{
    if (const PixelBufferRef* current = std::get_if<PixelBufferRef>(&image_); current && *current == frame)
        return;
    replaceImage(frame ? Image(std::move(frame)) : Image());
}

void OVNOpenGLView::clearImage()
{
    replaceImage(Image());
}

// Clearing an empty view causes no repaint. If several images arrive before the next paint, only
// the last is uploaded.
void OVNOpenGLView::replaceImage(Image image)
{
    if (std::holds_alternative<std::monostate>(image) && std::holds_alternative<std::monostate>(image_))
        return;
    image_ = std::move(image);
    textureStale_ = true;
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

QSize OVNOpenGLView::imageExtentSize() const
{
    if (const QImage* picture = std::get_if<QImage>(&image_))
        return picture->size();
    if (const PixelBufferRef* frame = std::get_if<PixelBufferRef>(&image_))
        return QSize((*frame)->width(), (*frame)->height());
    return {};
}

void OVNOpenGLView::setBackgroundColor(const QColor& color)
{
    if (color == backgroundColor_)
        return;
    backgroundColor_ = color;
    update();
}

void OVNOpenGLView::reshape()
{
    needReshape_ = true;
    update();
}

void OVNOpenGLView::setRelScale(double relScale)
{
    // NaN compares unequal to everything, itself included, so it always redraws.
    if (relScale == relScale_)
        return;
    relScale_ = relScale;
    update();
}

void OVNOpenGLView::setAnchor(QPointF anchor)
{
    // Compared by coordinate because QPointF's own == is approximate and would swallow tiny moves.
    if (anchor.x() == anchor_.x() && anchor.y() == anchor_.y())
        return;
    anchor_ = anchor;
    update();
}

void OVNOpenGLView::setEffectRect(const QRectF& effectRect)
{
    if (effectRect == effectRect_)
        return;
    qInfo().noquote() << "-[OVNOpenGLView setEffectRect:]" << rectString(effectRect);
    effectRect_ = effectRect;
    update();
}

void OVNOpenGLView::initializeGL()
{
    initializeOpenGLFunctions();
    // Frees the texture and program while the old context still exists. Qt can replace the
    // context, for example when the widget moves to another window, and then calls initializeGL
    // again.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        releaseGL();
        doneCurrent();
    });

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
    // Attribute locations take effect at link time, so they are bound before link. drawTexture
    // uses the same 0 and 1.
    program_->bindAttributeLocation("position", 0);
    program_->bindAttributeLocation("texCoord", 1);
    if (!program_->link())
        qWarning().noquote() << "OVNOpenGLView: shader link failed:" << program_->log();

    // A new context has neither texture nor viewport, so both are redone on the next paint.
    textureStale_ = true;
    needReshape_ = true;
}

void OVNOpenGLView::resizeGL(int, int)
{
    needReshape_ = true;
}

// Needs a current context. The zeroed texture name and size make the next uploadPixels create and
// allocate everything anew, and a second call finds nothing to delete.
void OVNOpenGLView::releaseGL()
{
    if (texture_)
        glDeleteTextures(1, &texture_);
    texture_ = 0;
    textureSize_ = {};
    textureStale_ = true;
    program_.reset();
}

void OVNOpenGLView::paintGL()
{
    const std::int64_t start_ns = HostClock::nanoseconds();
    const qreal ratio = devicePixelRatioF();
    // Everything below counts device pixels: an 800 × 600 widget at ratio 2 is drawn as 1600 ×
    // 1200.
    const QSizeF viewPixels(width() * ratio, height() * ratio);

    if (needReshape_) {
        glViewport(0, 0, int(viewPixels.width()), int(viewPixels.height()));
        projection_.setToIdentity();
        // One unit is one pixel, with the origin at the bottom left and y pointing up.
        projection_.ortho(0, float(viewPixels.width()), 0, float(viewPixels.height()), -1, 1);
        needReshape_ = false;
    }

    glClearColor(float(backgroundColor_.redF()), float(backgroundColor_.greenF()), float(backgroundColor_.blueF()), float(backgroundColor_.alphaF()));
    glClear(GL_COLOR_BUFFER_BIT);

    if (hasImage()) {
        // An empty effect rectangle stands for the whole image.
        QRectF source = effectRect_;
        if (source.isEmpty())
            source = QRectF(QPointF(0, 0), QSizeF(imageExtentSize()));
        const QRect destination = previewDestinationRect(viewPixels, source.size(), currentFitMode(), relScale_, anchor_);

        // The whole view is the dirty area: a GL widget always repaints all of it.
        glScissor(0, 0, int(viewPixels.width()), int(viewPixels.height()));
        glEnable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        if (textureStale_)
            uploadTexture();
        drawTexture(destination, source);
        glDisable(GL_SCISSOR_TEST);
    }

    // Measures the time spent in this function, which may end before the GPU has finished drawing.
    const std::int64_t elapsed_ns = HostClock::nanoseconds() - start_ns;
    if (elapsed_ns >= kSlowDraw_ns)
        qInfo("drawRect t=%llu us, %s", static_cast<unsigned long long>(elapsed_ns / 1000), qPrintable(sizeString(QSizeF(imageExtentSize()))));
}

void OVNOpenGLView::uploadTexture()
{
    if (const PixelBufferRef* frame = std::get_if<PixelBufferRef>(&image_)) {
        const PixelBuffer& buffer = **frame;
        uploadPixels(buffer.baseAddress(), QSize(buffer.width(), buffer.height()), qsizetype(buffer.bytesPerRow()));
    } else if (const QImage* picture = std::get_if<QImage>(&image_)) {
        // 32-bit pictures are already B, G, R, A in memory (little-endian); others are converted once.
        const bool bgra = picture->format() == QImage::Format_ARGB32 || picture->format() == QImage::Format_ARGB32_Premultiplied || picture->format() == QImage::Format_RGB32;
        // The local copy keeps converted pixels alive until uploadPixels returns.
        const QImage pixels = bgra ? *picture : picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        uploadPixels(pixels.constBits(), pixels.size(), pixels.bytesPerLine());
    }
    textureStale_ = false;
}

void OVNOpenGLView::uploadPixels(const std::uint8_t* bgra, QSize size, qsizetype bytesPerRow)
{
    if (!texture_) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length is given in pixels of 4 bytes. A 1366-pixel row stored in 5504 bytes gives
    // 1376, so GL skips the 10 padding pixels.
    glPixelStorei(kUnpackRowLength, int(bytesPerRow / 4));
    // Straight from the image's memory: the driver's copy into the texture is the only one.
    if (size == textureSize_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width(), size.height(), kBGRA, GL_UNSIGNED_BYTE, bgra);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, kBGRA, GL_UNSIGNED_BYTE, bgra);
        textureSize_ = size;
    }
    // The row length is context state and would distort later uploads by other code if left set.
    glPixelStorei(kUnpackRowLength, 0);
}

void OVNOpenGLView::drawTexture(const QRect& destination, const QRectF& source)
{
    // Without a linked program or an uploaded texture, only the background remains visible.
    if (!program_ || !program_->isLinked() || !texture_ || destination.isEmpty() || textureSize_.isEmpty())
        return;
    const float left = float(destination.left());
    // Adds the width because QRect::right() is one less than left plus width.
    const float right = float(destination.left() + destination.width());
    const float bottom = float(destination.top());
    const float top = float(destination.top() + destination.height());
    // Strip order: bottom left, bottom right, top left, top right; texCoords must follow it.
    const GLfloat positions[] = { left, bottom, right, bottom, left, top, right, top };

    // Texture rows are stored top row first, while `source` counts y from the bottom.
    const float width = float(textureSize_.width());
    const float height = float(textureSize_.height());
    const float u0 = float(source.left()) / width;
    const float u1 = float(source.left() + source.width()) / width;
    // For a 1080-pixel-high image and a source from y 0 to 540, tBottom is 1.0 and tTop 0.5, the
    // lower half of the picture.
    const float tBottom = 1.0f - float(source.top()) / height;
    const float tTop = 1.0f - float(source.top() + source.height()) / height;
    const GLfloat texCoords[] = { u0, tBottom, u1, tBottom, u0, tTop, u1, tTop };

    program_->bind();
    program_->setUniformValue("projection", projection_);
    program_->setUniformValue("frame", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    program_->enableAttributeArray(0);
    program_->enableAttributeArray(1);
    // GL reads these local arrays during glDrawArrays, so they must live until that call.
    program_->setAttributeArray(0, GL_FLOAT, positions, 2);
    program_->setAttributeArray(1, GL_FLOAT, texCoords, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program_->disableAttributeArray(0);
    program_->disableAttributeArray(1);
    program_->release();
}

} // namespace vistrel
