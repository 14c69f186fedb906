/*
 * Holds the canvas pixels in buffers it allocates itself, so that rows keep their padding.
 * clearRect() and writeRect() go through mutableImage(), which separates the pixels from pictures
 * still sharing them and ends the blank state; stretched() and withPicture() paint into a fresh
 * result that nothing shares yet. A size below one pixel or a failed allocation gives a null
 * bitmap, on which clearing and writing do nothing because the clipped rectangle is empty.
 */
#include "Canvas/OVNCanvasBitmap.h"

#include <QPainter>

#include <cstdlib>
#include <cstring>

namespace vistrel {

namespace {
constexpr QImage::Format kFormat = QImage::Format_RGBA8888_Premultiplied;
}

OVNCanvasBitmap::OVNCanvasBitmap(QSize size)
    : image_(allocate(size))
{
}

// Rounds up to the next multiple of 64: a width of 100 needs 400 bytes and gets 448.
qsizetype OVNCanvasBitmap::bytesPerLineForWidth(int width)
{
    const qsizetype bytes = qsizetype(width) * 4;
    return (bytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

QImage OVNCanvasBitmap::allocate(QSize size)
{
    if (size.width() < 1 || size.height() < 1) {
        return {};
    }
    const qsizetype bytesPerLine = bytesPerLineForWidth(size.width());
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    // aligned_alloc wants a size that is a multiple of the alignment, which the padded row length
    // ensures.
    void* data = std::aligned_alloc(kRowAlignment, bytes);
    if (!data) {
        return {};
    }
    std::memset(data, 0, bytes);
    // QImage does not own a buffer passed in, so the cleanup function frees it once the last image
    // sharing it is gone.
    return QImage(
        static_cast<uchar*>(data), size.width(), size.height(), bytesPerLine, kFormat,
        [](void* buffer) { std::free(buffer); }, data);
}

QImage& OVNCanvasBitmap::mutableImage()
{
    if (!image_.isNull() && !image_.isDetached()) {
        // QImage's own detach would choose its own row padding, so the copy is made by hand into
        // allocate(). `unique` goes out of scope after the assignment, which leaves image_ as the
        // only holder.
        QImage unique = allocate(image_.size());
        for (int y = 0; y < image_.height(); ++y) {
            std::memcpy(unique.scanLine(y), image_.constScanLine(y), size_t(image_.width()) * 4);
        }
        image_ = unique;
    }
    blank_ = false;
    return image_;
}

OVNCanvasBitmap OVNCanvasBitmap::stretched(QSize size) const
{
    OVNCanvasBitmap result(size);
    if (!result.isNull() && !image_.isNull() && !blank_) {
        result.blank_ = false;
        QPainter painter(&result.image_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), image_);
    }
    return result;
}

OVNCanvasBitmap OVNCanvasBitmap::withPicture(const QImage& picture, QSize size)
{
    OVNCanvasBitmap result(size);
    if (!result.isNull() && !picture.isNull()) {
        result.blank_ = false;
        QPainter painter(&result.image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), picture);
    }
    return result;
}

void OVNCanvasBitmap::clearRect(const QRect& rect)
{
    const QRect r = rect & image_.rect();
    if (r.isEmpty()) {
        return;
    }
    QImage& image = mutableImage();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        std::memset(image.scanLine(y) + qsizetype(r.left()) * 4, 0, size_t(r.width()) * 4);
    }
}

QImage OVNCanvasBitmap::copyRect(const QRect& rect) const
{
    return image_.copy(rect);
}

void OVNCanvasBitmap::writeRect(const QImage& pixels, QPoint topLeft)
{
    const QRect r = QRect(topLeft, pixels.size()) & image_.rect();
    if (r.isEmpty()) {
        return;
    }
    const QImage source = pixels.format() == kFormat ? pixels : pixels.convertToFormat(kFormat);
    QImage& image = mutableImage();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Skips what clipping cut off: a block placed at x = -5 is written from column 0 on,
        // starting with its own column 5.
        const uchar* from = source.constScanLine(y - topLeft.y()) + qsizetype(r.left() - topLeft.x()) * 4;
        std::memcpy(image.scanLine(y) + qsizetype(r.left()) * 4, from, size_t(r.width()) * 4);
    }
}

} // namespace vistrel
