#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace vistrel {

// The canvas's pixels: premultiplied RGBA, 8 bits per sample, rows padded to 64 bytes, pixel
// (x, y) at canvas point (x, y). A fresh bitmap is transparent. GUI thread only.
class OVNCanvasBitmap {
public:
    static constexpr int kRowAlignment = 64;

    OVNCanvasBitmap() = default;
    explicit OVNCanvasBitmap(QSize size);

    static qsizetype bytesPerLineForWidth(int width);

    bool isNull() const { return image_.isNull(); }
    QSize size() const { return image_.size(); }
    QRect rect() const { return image_.rect(); }

    // The pixels as a picture that shares them. Holders that keep it see a copy made on the next
    // write (copy on write), so the view never changes a picture handed out.
    const QImage& image() const { return image_; }
    // The pixels for writing, made unique first.
    QImage& mutableImage();
    // True while no pixel was written since the bitmap was made transparent, so that drawing it
    // can be skipped (the live picture repaints what lies above it for every frame).
    bool isBlank() const { return blank_; }

    // A new bitmap of the size with this one's content stretched over it.
    OVNCanvasBitmap stretched(QSize size) const;
    // A new bitmap of the size with the picture copied in at (0, 0) at its own size.
    static OVNCanvasBitmap withPicture(const QImage& picture, QSize size);

    void clearRect(const QRect& rect);
    // Copies the pixels of the rectangle out, and writes a block of pixels back.
    QImage copyRect(const QRect& rect) const;
    void writeRect(const QImage& pixels, QPoint topLeft);

private:
    static QImage allocate(QSize size);

    QImage image_;
    bool blank_ = true;
};

} // namespace vistrel
