#include "Preview/OVNOpenGLView.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/AppController.h"
#include "Core/GeometryText.h"
#include "Core/ViewMapping.h"
#include "Platform/Media/HostClock.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QSurfaceFormat>
#include <QtDebug>
#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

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

} // namespace

OVNOpenGLView::OVNOpenGLView(QWidget* parent)
    : QOpenGLWidget(parent)
{
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setSwapInterval(1);
    surfaceFormat.setAlphaBufferSize(8);
    setFormat(surfaceFormat);
}

OVNOpenGLView::~OVNOpenGLView()
{
    if (context()) {
        // The base class destroys the context after this body, when the members are gone.
        disconnect(context(), nullptr, this, nullptr);
        makeCurrent();
        releaseGL();
        doneCurrent();
    }
}

void OVNOpenGLView::setImage(const QImage& picture)
{
    if (const QImage* current = std::get_if<QImage>(&image_); current && current->cacheKey() == picture.cacheKey())
        return;
    replaceImage(picture.isNull() ? Image() : Image(picture));
}

void OVNOpenGLView::setPixelBuffer(PixelBufferRef frame)
{
    if (const PixelBufferRef* current = std::get_if<PixelBufferRef>(&image_); current && *current == frame)
        return;
    replaceImage(frame ? Image(std::move(frame)) : Image());
}

void OVNOpenGLView::setFilterImage(const FilterImage& image)
{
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
    if (anchor.x() == anchor_.x() && anchor.y() == anchor_.y())
        return;
    anchor_ = anchor;
    update();
}

void OVNOpenGLView::setEffectRect(const QRectF& effectRect)
{
    if (effectRect == effectRect_)
        return;
    qCInfo(lcCapture).noquote() << "-[OVNOpenGLView setEffectRect:]" << rectDescription(effectRect);
    effectRect_ = effectRect;
    update();
}

void OVNOpenGLView::initializeGL()
{
    initializeOpenGLFunctions();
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
    program_->bindAttributeLocation("position", 0);
    program_->bindAttributeLocation("texCoord", 1);
    if (!program_->link())
        qWarning().noquote() << "OVNOpenGLView: shader link failed:" << program_->log();

    textureStale_ = true;
    needReshape_ = true;
}

void OVNOpenGLView::resizeGL(int, int)
{
    needReshape_ = true;
}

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
    const QSizeF viewPixels(width() * ratio, height() * ratio);

    if (needReshape_) {
        glViewport(0, 0, int(viewPixels.width()), int(viewPixels.height()));
        projection_.setToIdentity();
        projection_.ortho(0, float(viewPixels.width()), 0, float(viewPixels.height()), -1, 1);
        needReshape_ = false;
    }

    glClearColor(float(backgroundColor_.redF()), float(backgroundColor_.greenF()), float(backgroundColor_.blueF()), float(backgroundColor_.alphaF()));
    glClear(GL_COLOR_BUFFER_BIT);

    QRectF source = effectRect_.isEmpty() ? imageExtent() : effectRect_;
    // An infinite image (a solid colour) without an effect rectangle has no size to fit.
    if (hasImage() && !source.isEmpty() && source != FilterImage::infiniteRect()) {
        // Rounded outward: the smallest whole-pixel rectangle holding the exact one.
        const auto mapping = ViewMapping::make(viewPixels, source.size(), applicationFitMode(), relScale_, anchor_);
        const QRect destination = mapping ? mapping->contentRectInView().toAlignedRect() : QRect();

        // The whole view is the dirty area: a GL widget always repaints all of it.
        glScissor(0, 0, int(viewPixels.width()), int(viewPixels.height()));
        glEnable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        if (textureStale_ || !textureHolds(source))
            uploadTexture(source);
        drawTexture(destination, source);
        glDisable(GL_SCISSOR_TEST);
    }

    const std::int64_t elapsed_ns = HostClock::nanoseconds() - start_ns;
    if (elapsed_ns >= kSlowDraw_ns)
        qCInfo(lcCapture, "drawRect t=%llu us, %s", static_cast<unsigned long long>(elapsed_ns / 1000), qPrintable(sizeDescription(imageExtent().size())));
}

void OVNOpenGLView::uploadTexture(const QRectF& source)
{
    PixelBufferRef frame = pixelBuffer();
    const FilterImage* filter = std::get_if<FilterImage>(&image_);
    if (filter && !frame)
        frame = filter->sourcePixelBuffer();

    if (frame) {
        uploadPixels(frame->baseAddress(), QSize(frame->width(), frame->height()), qsizetype(frame->bytesPerRow()));
        textureRegion_ = QRect(0, 0, frame->width(), frame->height());
    } else if (filter) {
        textureRegion_ = {};
        const QRect region = source.intersected(filter->extent()).toAlignedRect();
        if (region.isEmpty())
            return;
        if (!renderBuffer_ || renderBuffer_->width() != region.width() || renderBuffer_->height() != region.height())
            renderBuffer_ = PixelBuffer::create(region.width(), region.height());
        if (!renderBuffer_)
            return;
        // render() leaves pixels outside the extent untouched; start from transparent black.
        std::fill_n(renderBuffer_->baseAddress(), renderBuffer_->dataSize(), std::uint8_t(0));
        if (!filter->render(*renderBuffer_, region))
            return;
        uploadPixels(renderBuffer_->baseAddress(), region.size(), qsizetype(renderBuffer_->bytesPerRow()));
        textureRegion_ = region;
    } else if (const QImage* picture = std::get_if<QImage>(&image_)) {
        // 32-bit pictures are already B, G, R, A in memory (little-endian); others are converted once.
        const bool bgra = picture->format() == QImage::Format_ARGB32 || picture->format() == QImage::Format_ARGB32_Premultiplied || picture->format() == QImage::Format_RGB32;
        const QImage pixels = bgra ? *picture : picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        uploadPixels(pixels.constBits(), pixels.size(), pixels.bytesPerLine());
        textureRegion_ = QRect(QPoint(0, 0), pixels.size());
    }
    textureStale_ = false;
}

bool OVNOpenGLView::textureHolds(const QRectF& source) const
{
    const FilterImage* filter = std::get_if<FilterImage>(&image_);
    if (!filter || filter->sourcePixelBuffer())
        return true;
    return textureRegion_ == source.intersected(filter->extent()).toAlignedRect();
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
    glPixelStorei(kUnpackRowLength, int(bytesPerRow / 4));
    // Straight from the image's memory: the driver's copy into the texture is the only one.
    if (size == textureSize_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width(), size.height(), kBGRA, GL_UNSIGNED_BYTE, bgra);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, kBGRA, GL_UNSIGNED_BYTE, bgra);
        textureSize_ = size;
    }
    glPixelStorei(kUnpackRowLength, 0);
}

void OVNOpenGLView::drawTexture(const QRect& destination, const QRectF& source)
{
    if (!program_ || !program_->isLinked() || !texture_ || destination.isEmpty() || textureRegion_.isEmpty())
        return;
    const float left = float(destination.left());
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
    const float tBottom = 1.0f - float(local.top()) / height;
    const float tTop = 1.0f - float(local.top() + local.height()) / height;
    const GLfloat texCoords[] = { u0, tBottom, u1, tBottom, u0, tTop, u1, tTop };

    program_->bind();
    program_->setUniformValue("projection", projection_);
    program_->setUniformValue("frame", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    program_->enableAttributeArray(0);
    program_->enableAttributeArray(1);
    program_->setAttributeArray(0, GL_FLOAT, positions, 2);
    program_->setAttributeArray(1, GL_FLOAT, texCoords, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program_->disableAttributeArray(0);
    program_->disableAttributeArray(1);
    program_->release();
}

} // namespace vistrel
