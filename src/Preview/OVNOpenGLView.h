#pragma once

#include "Platform/Image/FilterImage.h"
#include "Platform/Media/PixelBuffer.h"

#include <QColor>
#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <memory>
#include <variant>

class QOpenGLShaderProgram;

namespace vistrel {

// The main window's picture view: draws one image (a live frame, a frozen frame, a scanned page or
// an opened picture) fitted or filled into its bounds, optionally magnified about `anchor`, over
// the background colour. Only `effectRect` of the image is drawn, so a rotated live frame is fitted
// by its picture and not by its black bands. Everything runs on the GUI thread.
class OVNOpenGLView : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit OVNOpenGLView(QWidget* parent = nullptr);
    ~OVNOpenGLView() override;

    // What is drawn: a still picture, a live frame or a filter image. The view keeps a reference
    // to it; a null one clears the image. Each setter redraws only for a different object (filter
    // images count as the same only when they show the same pixel buffer unchanged).
    // A frame, or a filter image that is one unchanged, goes to the GPU straight from the
    // buffer's memory; other filter images are rendered first, only the part that is drawn.
    void setImage(const QImage& picture);
    void setPixelBuffer(PixelBufferRef frame);
    void setFilterImage(const FilterImage& image);
    void clearImage();
    bool hasImage() const;
    // The image shown when it is of that kind, else a null image / null reference.
    QImage picture() const;
    PixelBufferRef pixelBuffer() const;
    FilterImage filterImage() const;
    // The extent of the image shown, in its pixels from the bottom left; empty without an image.
    QRectF imageExtent() const;

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);

    bool needReshape() const { return needReshape_; }
    void setNeedReshape(bool needReshape) { needReshape_ = needReshape; }
    // The viewport and projection are rebuilt at the next draw.
    void reshape();

    double relScale() const { return relScale_; }
    void setRelScale(double relScale);
    // The point of the picture (fractions of its width and height, from the bottom left) placed at
    // the centre of the view.
    QPointF anchor() const { return anchor_; }
    void setAnchor(QPointF anchor);
    // The part of the image that is the picture, in image pixels from the bottom left; an empty
    // rectangle means the whole image.
    QRectF effectRect() const { return effectRect_; }
    void setEffectRect(const QRectF& effectRect);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    using Image = std::variant<std::monostate, QImage, PixelBufferRef, FilterImage>;

    void replaceImage(Image image);
    void releaseGL();
    // Fills the texture with the image, at least its part `source`.
    void uploadTexture(const QRectF& source);
    void uploadPixels(const std::uint8_t* bgra, QSize size, qsizetype bytesPerRow);
    bool textureHolds(const QRectF& source) const;
    void drawTexture(const QRect& destination, const QRectF& source);

    QColor backgroundColor_ { 0, 0, 0, 0 };
    bool needReshape_ = true;
    Image image_;
    double relScale_ = 1.0;
    QPointF anchor_ { 0.5, 0.5 };
    QRectF effectRect_;

    // GL state, valid between initializeGL and releaseGL.
    std::unique_ptr<QOpenGLShaderProgram> program_;
    QMatrix4x4 projection_;
    unsigned int texture_ = 0;
    QSize textureSize_;
    // The part of the image in the texture, in image pixels from the bottom left.
    QRect textureRegion_;
    // The image changed since the texture was last filled.
    bool textureStale_ = true;
    // Where filter images that are not a plain frame are rendered; reused while the size stays.
    PixelBufferRef renderBuffer_;
};

} // namespace vistrel
