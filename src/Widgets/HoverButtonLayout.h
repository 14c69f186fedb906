#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace vistrel {

// Where a button puts its image relative to its title; the numbering is the one window layouts
// store. Leading and trailing are accepted but not laid out specially.
enum class ImagePosition {
    NoImage = 0,
    ImageOnly = 1,
    ImageLeft = 2,
    ImageRight = 3,
    ImageBelow = 4,
    ImageAbove = 5,
    ImageOverlaps = 6,
    ImageLeading = 7,
    ImageTrailing = 8,
};

struct HoverButtonRects {
    QRectF image;
    QRectF title;
};

// The image and title rectangles of a hover button with `bounds`. A missing image or title keeps
// its rectangle empty.
HoverButtonRects hoverButtonLayout(
    const QRectF& bounds, ImagePosition position, std::optional<QSizeF> imageSize, std::optional<QSizeF> titleSize);

} // namespace vistrel
