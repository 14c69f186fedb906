/*
 * Draws pictures into new bitmaps at a chosen size, scale or angle. Two helpers carry the work:
 * one allocates a cleared bitmap or refuses the size, the other paints the picture into a
 * rectangle of it. Sizes are in points, so a picture 200 pixels across with a device pixel ratio
 * of 2 counts as 100 wide. Rotation moves whole pixels for multiples of 90 degrees and resamples
 * for other angles. A null image signals failure, and callers have to test for it.
 */
#include "Export/ImageScaling.h"

#include <QPainter>
#include <QtMath>

#include <array>
#include <cmath>
#include <optional>

namespace vistrel {

namespace {

// Null when either side is below one pixel or the bitmap would be too large.
QImage transparentBitmap(double width, double height)
{
    width = std::floor(width);
    height = std::floor(height);
    // The negated test also refuses NaN. The product is taken in double, so it cannot overflow,
    // and sides that pass are at most 2^28, which keeps the casts to int in range.
    if (!(width >= 1 && height >= 1) || width * height > kMaximumBitmapPixels)
        return {};
    QImage bitmap(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    if (!bitmap.isNull())
        bitmap.fill(Qt::transparent);
    return bitmap;
}

void drawPicture(QImage& target, const QImage& picture, const QRectF& rect, QPainter::CompositionMode mode,
    const QTransform& transform = {})
{
    QPainter painter(&target);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    painter.setCompositionMode(mode);
    painter.drawImage(rect, picture, QRectF(picture.rect()));
}

void copyPrintResolution(QImage& target, const QImage& source)
{
    target.setDotsPerMeterX(source.dotsPerMeterX());
    target.setDotsPerMeterY(source.dotsPerMeterY());
}

// Quarter turns are done by moving pixels, which is exact and keeps the size whole.
std::optional<QImage> quarterTurned(const QImage& image, double degrees)
{
    if (std::fmod(degrees, 90.0) != 0.0)
        return std::nullopt;
    // Qt turns clockwise on screen; these are the counter-clockwise quarter turns in its terms.
    static constexpr std::array<double, 4> kQtAngles { 0, 270, 180, 90 };
    // Maps any multiple of 90 to an index from 0 to 3: -90 gives -1, then 3, which is 90 in Qt's
    // terms; 450 gives 5, then 1, which is 270.
    const double quarters = std::fmod(degrees / 90.0, 4.0);
    const double qtAngle = kQtAngles[static_cast<std::size_t>(quarters < 0 ? quarters + 4 : quarters)];
    QImage turned
        = image.convertToFormat(QImage::Format_ARGB32_Premultiplied).transformed(QTransform().rotate(qtAngle));
    turned.setDevicePixelRatio(image.devicePixelRatio());
    copyPrintResolution(turned, image);
    return turned;
}

} // namespace

QImage CGImageWithSize(const QImage& image, QSizeF size)
{
    if (image.isNull())
        return {};
    if (!(size.width() > 0) || !(size.height() > 0))
        size = image.deviceIndependentSize();
    QImage bitmap = transparentBitmap(size.width(), size.height());
    // The picture is fitted to the whole-pixel bitmap, not to the requested size: a width of 100.7
    // gives 100 columns holding the full picture.
    if (!bitmap.isNull())
        drawPicture(bitmap, image, QRectF(QPointF(0, 0), bitmap.size()), QPainter::CompositionMode_SourceOver);
    return bitmap;
}

QImage CGImageWithScale(const QImage& image, double factor)
{
    // A factor of zero or less gives sides that are not positive, so the result has the picture's
    // own size.
    return CGImageWithSize(image, image.deviceIndependentSize() * factor);
}

QImage unscaledBitmapImageRep(const QImage& image)
{
    if (image.isNull())
        return {};
    const QSizeF points = image.deviceIndependentSize();
    QImage bitmap = transparentBitmap(points.width(), points.height());
    if (bitmap.isNull())
        return {};
    // Drawn at its uncut size, so a picture 100.5 points wide loses its last half point instead of
    // being squeezed into 100 columns.
    drawPicture(bitmap, image, QRectF(QPointF(0, 0), points), QPainter::CompositionMode_SourceOver);
    copyPrintResolution(bitmap, image);
    return bitmap;
}

QImage imageRotatedByDegrees(const QImage& image, double degrees)
{
    if (image.isNull() || !std::isfinite(degrees))
        return {};
    if (std::optional<QImage> turned = quarterTurned(image, degrees))
        return *turned;
    const QSizeF points = image.deviceIndependentSize();
    const double radians = qDegreesToRadians(degrees);
    const double cosine = std::abs(std::cos(radians)), sine = std::abs(std::sin(radians));
    const double ratio = image.devicePixelRatio();
    // The bounding box in points, times the ratio for pixels: 100 x 50 at 45 degrees and ratio 1
    // needs 106.07 each way, so 107.
    QImage turned = transparentBitmap(std::ceil((points.width() * cosine + points.height() * sine) * ratio),
        std::ceil((points.width() * sine + points.height() * cosine) * ratio));
    if (turned.isNull())
        return {};
    turned.setDevicePixelRatio(ratio);
    const QSizeF turnedPoints = turned.deviceIndependentSize();

    // Positive angles turn counter-clockwise with y up, which is clockwise-negative in Qt's y-down
    // coordinates.
    QTransform transform;
    // Qt applies the last call first: the centre moves to the origin, the picture turns, and the
    // centre moves back.
    transform.translate(turnedPoints.width() / 2, turnedPoints.height() / 2);
    transform.rotate(-std::fmod(degrees, 360.0));
    transform.translate(-turnedPoints.width() / 2, -turnedPoints.height() / 2);
    const QRectF centred(
        QPointF((turnedPoints.width() - points.width()) / 2, (turnedPoints.height() - points.height()) / 2), points);
    drawPicture(turned, image, centred, QPainter::CompositionMode_Source, transform);
    copyPrintResolution(turned, image);
    return turned;
}

FilterImage asCIImage(const QImage& image)
{
    return FilterImage::fromQImage(image);
}

QImage imageWithCGImage(const QImage& bitmap)
{
    QImage picture = bitmap;
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace vistrel
