/*
 * Places a button's image and title inside its bounds by plain arithmetic on the sizes passed in,
 * with no widget or font involved. One switch on the image position fills a pair of rectangles
 * that start out empty, and an absent size leaves its rectangle that way.
 */
#include "Widgets/HoverButtonLayout.h"

namespace vistrel {

namespace {

constexpr double kInset = 4;

// Half the leftover space goes on either side, so a 16 by 16 image in 30 by 24 bounds at the
// origin lands at (7, 4). An image larger than the bounds gets a negative offset and sticks out
// equally on opposite sides.
QRectF centred(const QRectF& bounds, QSizeF size)
{
    return QRectF(
        bounds.topLeft() + QPointF((bounds.width() - size.width()) / 2, (bounds.height() - size.height()) / 2), size);
}

double middleY(const QRectF& bounds, double height)
{
    return bounds.y() + (bounds.height() - height) / 2;
}

// The title across the button between the insets.
QRectF fullWidthTitle(const QRectF& bounds, QSizeF title)
{
    return QRectF(bounds.x() + kInset, middleY(bounds, title.height()), bounds.width() - 2 * kInset, title.height());
}

} // namespace

HoverButtonRects hoverButtonLayout(
    const QRectF& bounds, ImagePosition position, std::optional<QSizeF> imageSize, std::optional<QSizeF> titleSize)
{
    HoverButtonRects rects;
    const double x = bounds.x();
    const double w = bounds.width();
    switch (position) {
    case ImagePosition::NoImage:
        if (titleSize)
            rects.title = fullWidthTitle(bounds, *titleSize);
        break;
    case ImagePosition::ImageOnly:
        if (imageSize)
            rects.image = centred(bounds, *imageSize);
        break;
    case ImagePosition::ImageLeft:
        if (imageSize)
            rects.image = QRectF(QPointF(x + kInset, middleY(bounds, imageSize->height())), *imageSize);
        if (titleSize) {
            const double y = middleY(bounds, titleSize->height());
            if (imageSize) {
                // The title gives up the image's width plus one inset as the gap: with w = 100 and
                // a 16 wide image, imageSpan is 20, so the title starts at x + 24 and is 72 wide.
                const double imageSpan = imageSize->width() + kInset;
                rects.title = QRectF(x + kInset + imageSpan, y, w - 2 * kInset - imageSpan, titleSize->height());
            } else {
                rects.title = QRectF(x + kInset, y, w - 2 * kInset, titleSize->height());
            }
        }
        break;
    case ImagePosition::ImageRight:
        if (imageSize)
            rects.image = QRectF(
                QPointF(x + w - imageSize->width() - kInset, middleY(bounds, imageSize->height())), *imageSize);
        if (titleSize) {
            // Here the title runs right up to the image: with w = 100 and a 16 wide image it spans
            // x + 4 to x + 80, where the image starts.
            const double width = w - 2 * kInset - (imageSize ? imageSize->width() : 0);
            rects.title = QRectF(x + kInset, middleY(bounds, titleSize->height()), width, titleSize->height());
        }
        break;
    case ImagePosition::ImageBelow:
    case ImagePosition::ImageAbove:
        break;
    case ImagePosition::ImageOverlaps:
        if (imageSize)
            rects.image = centred(bounds, *imageSize);
        if (titleSize)
            rects.title = fullWidthTitle(bounds, *titleSize);
        break;
    default:
        if (imageSize)
            rects.image = QRectF(QPointF(0, 0), *imageSize);
        if (titleSize)
            rects.title = QRectF(QPointF(0, 0), *titleSize);
        break;
    }
    return rects;
}

} // namespace vistrel
