#pragma once

#include <opencv2/core.hpp>

#include <array>

namespace vistrel {

// A candidate page outline in working-picture coordinates: origin top left, y down, pixel
// (i, j) covering [i, i + 1) × [j, j + 1). Corners in the order top left, top right,
// bottom right, bottom left once `ordered` has accepted them.
struct PageOutline {
    std::array<cv::Point2d, 4> corners;

    // Puts the corners in page order (top left first, then clockwise on screen); false when
    // they do not make a convex quadrilateral.
    bool ordered();
    double area() const;
    // Intersection area over the smaller of the two areas (both ordered).
    double overlapWith(const PageOutline& other) const;
    PageOutline scaled(double sx, double sy) const;
};

} // namespace vistrel
