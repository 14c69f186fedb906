#pragma once

#include "Platform/Media/PixelBuffer.h"

#include <QRectF>
#include <QTransform>

#include <optional>

namespace vistrel {

// Renders an affine-mapped BGRA frame straight into an output buffer in one bilinear pass,
// with exposure folded in as a table: the per-frame path of live video, where building and
// evaluating a filter chain would resample and copy the frame several times.
// The result is opaque: black wherever the map leaves the clip rectangle. Any thread.
class FrameWarper {
public:
    struct Job {
        // Source image coordinates → output image coordinates (origin bottom left, y up;
        // QTransform's row-vector convention).
        QTransform sourceToOutput;
        // The part of the source that is shown, in source image coordinates: a source pixel
        // counts when its centre lies inside (left and bottom edges in, right and top out).
        QRectF sourceClip;
        // Exposure in EV stops, in linear light as the exposure filter does it.
        std::optional<double> exposureEV;
        // Row stripes rendered in parallel; 1 = the calling thread only, 0 = all cores.
        int threads = 1;
    };

    // False when the map cannot be inverted.
    static bool render(const PixelBuffer& source, PixelBuffer& output, const Job& job);
};

} // namespace vistrel
