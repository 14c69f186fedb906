#pragma once

#include "Platform/Image/PageOutline.h"

#include <opencv2/core.hpp>

#include <vector>

namespace vistrel {

// Outlines made of four straight lines: line segments found in the picture are merged into
// lines, and every two roughly parallel pairs crossing at a fair angle give an outline whose
// corners are the lines' intersections. This finds pages whose corners are hidden or lie
// outside the picture, which a closed contour cannot. Any thread.
class PageLineOutlines {
public:
    // A line as n · p = rho with n = (cos theta, sin theta), theta in [0, pi).
    struct Line {
        double theta = 0;
        double rho = 0;
        double length = 0;
    };

    // Finds the lines of `gray`, an 8-bit plane of the working picture.
    explicit PageLineOutlines(const cv::Mat& gray);

    // Outlines in the working picture's coordinates, unordered.
    std::vector<PageOutline> outlines() const;

private:
    std::vector<Line> lines_;
    double minPairDistance_ = 0;
};

} // namespace vistrel
