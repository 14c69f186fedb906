#pragma once

#include "Platform/Image/FilterImage.h"

#include <QImage>

namespace vistrel::test {

// A smooth picture (gradients and soft discs, no detail finer than a few dozen pixels), so that
// a scaled-down rendering and a full rendering scaled down agree closely.
QImage smoothPicture(QSize size);

// Mean and largest difference of the colour channels of two pictures of the same size.
struct PictureDifference {
    double mean = 0;
    int largest = 0;
    // The share of pixels with a channel more than 24 apart.
    double farApart = 0;
};
PictureDifference compareColours(const QImage& a, const QImage& b);

} // namespace vistrel::test
