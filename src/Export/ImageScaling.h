#pragma once

#include "Platform/Image/FilterImage.h"

#include <QImage>
#include <QSizeF>

namespace vistrel {

// Conversions between pictures and bitmaps. A picture is a QImage whose size in points is its
// pixel size divided by its device pixel ratio; a bitmap is an ARGB32-premultiplied QImage with
// one pixel per point. All of these are pure and may run on any queue.

// Bitmaps larger than this are refused (about 1 GiB of pixels) rather than risking the process.
inline constexpr double kMaximumBitmapPixels = 1 << 28;

// A floor(width) × floor(height) bitmap, cleared to transparent, with the whole picture
// stretched over it (smooth scaling, source over). A side of zero or less means the picture's
// own size. Null when the picture is null or the bitmap would be larger than the maximum.
QImage CGImageWithSize(const QImage& image, QSizeF size);

// CGImageWithSize with the picture's size in points times the factor.
QImage CGImageWithScale(const QImage& image, double factor);

// A bitmap of the picture's size in points (fractions cut off) with the picture drawn at the
// origin at its own size: one pixel per point whatever the device pixel ratio. Keeps the
// picture's print resolution (dots per meter).
QImage unscaledBitmapImageRep(const QImage& image);

// The picture turned by the angle, counter-clockwise for positive degrees as seen on screen, in
// a picture the size of the turned bounding box (rounded up to whole pixels) with transparent
// corners. Keeps the device pixel ratio and the print resolution.
QImage imageRotatedByDegrees(const QImage& image, double degrees);

// The picture's pixels (all of them, whatever the device pixel ratio) as a filter image with the
// extent (0, 0, pixel width, pixel height); the null filter image for a null picture.
FilterImage asCIImage(const QImage& image);

// The bitmap as a picture whose size in points is the bitmap's pixel size.
QImage imageWithCGImage(const QImage& bitmap);

} // namespace vistrel
