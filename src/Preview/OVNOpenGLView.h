#pragma once

#include "Core/ViewMapping.h"
#include "Platform/Desktop/ViewDrawing.h"
#include "Platform/Image/FilterImage.h"
#include "Platform/Media/PixelBuffer.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <optional>
#include <variant>

namespace vistrel {

class PreviewGLSurface;

// The main window's picture view: draws one image (a live frame, a frozen frame, a scanned page or
// an opened picture) fitted or filled into its bounds, optionally magnified about `anchor`, over
// the background colour. Only `effectRect` of the image is drawn, so a rotated live frame is fitted
// by its picture and not by its black bands. Where the picture lands is decided here for both
// drawing paths; the OpenGL path draws through a PreviewGLSurface child, the painter path scales
// the visible part once per new image and blits it. Everything runs on the GUI thread.
class OVNOpenGLView : public QWidget {
    Q_OBJECT
public:
    explicit OVNOpenGLView(QWidget* parent = nullptr, ViewDrawing drawing = ViewDrawing::Automatic);
    ~OVNOpenGLView() override;

    // The path in use: Painter or OpenGL.
    ViewDrawing drawing() const { return drawing_; }
    // The view's pixels as drawn now.
    QImage grabPicture();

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
    // Where the view asks whether the picture fits or fills it; Fit without one.
    void setFitModeSource(ViewFitModeSource source) { fitModeSource_ = std::move(source); }
    // The part of the image that is the picture, in image pixels from the bottom left; an empty
    // rectangle means the whole image.
    QRectF effectRect() const { return effectRect_; }
    void setEffectRect(const QRectF& effectRect);

    // Where the image goes: `source` (image pixels from the bottom left) is drawn into
    // `destination` (view pixels from the bottom left, rounded outward to whole pixels).
    struct Placement {
        QRectF source;
        QRect destination;
    };
    // None without an image or without a size to fit.
    std::optional<Placement> placement(QSizeF viewPixels) const;
    // How the picture (its effect rectangle) lies in a view of this size, y up; none as above.
    std::optional<ViewMapping> mapping(QSizeF viewSize) const;
    // The view's size in device pixels.
    QSizeF viewPixels() const;
    // The part of the image that pixels() hands out for `source`, in image pixels from the bottom
    // left: the whole image, or for a rendered filter image the part of it that is drawn.
    QRect pixelRegion(const QRectF& source) const;
    // The image's pixels holding at least `source`, and in `region` where they lie in the image;
    // null when there is nothing to draw. Valid until the image changes.
    const PixelBuffer* pixels(const QRectF& source, QRect* region);
    // Called by whichever path drew, at the end of each draw.
    void finishDraw(std::int64_t start_ns);

signals:
    // A draw reached the screen.
    void frameDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Image = std::variant<std::monostate, QImage, PixelBufferRef, FilterImage>;

    void replaceImage(Image image);
    void redraw();
    void updateOpaquePainting();
    // Scales the visible part of the picture into scaled_ unless it already holds it.
    void updateScaled(const Placement& placement, const QRect& visible);

    QColor backgroundColor_ { 0, 0, 0, 0 };
    bool needReshape_ = true;
    Image image_;
    double relScale_ = 1.0;
    QPointF anchor_ { 0.5, 0.5 };
    ViewFitModeSource fitModeSource_;
    QRectF effectRect_;

    ViewDrawing drawing_;
    // Null on the painter path.
    PreviewGLSurface* surface_ = nullptr;
    // Where filter images that are not a plain frame are rendered; reused while the size stays.
    PixelBufferRef renderBuffer_;
    // The part of the filter image in renderBuffer_, and whether the image changed since.
    QRect renderRegion_;
    bool renderStale_ = true;
    // A still picture as a buffer, made at its first draw.
    PixelBufferRef pictureBuffer_;
    // Painter path: the visible part of the destination, scaled; reused while the size stays.
    PixelBufferRef scaled_;
    // What scaled_ holds: the placement and visible rectangle it was made for.
    std::optional<Placement> scaledPlacement_;
    QRect scaledVisible_;
    bool scaledStale_ = true;
};

} // namespace vistrel
