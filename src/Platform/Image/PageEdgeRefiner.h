#pragma once

#include "Platform/Image/PageOutline.h"

#include <opencv2/core.hpp>

namespace vistrel {

// Moves an outline found on the downscaled picture onto the page's edges in the full picture:
// each side is re-measured where the brightness changes most steeply across it, a line is
// fitted through those points, and the corners become the fitted lines' crossings. A side
// that cannot be measured (hidden, outside the picture) keeps its place. Any thread.
class PageEdgeRefiner {
public:
    // `picture`: 8-bit BGRA (4 channels) at full resolution; `searchRadius`: how far either
    // side of the coarse edge to look, in full-resolution pixels.
    static PageOutline refine(const cv::Mat& picture, const PageOutline& coarse, double searchRadius);
};

} // namespace vistrel
