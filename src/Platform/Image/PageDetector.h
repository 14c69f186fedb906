#pragma once

#include "Platform/Image/FilterImage.h"

#include <QImage>

namespace vistrel {

// The page quadrilateral proposed for a picture, with how sure the detector is of it.
struct PageDetection {
    // Below this the proposal should not be used: the picture shows no page, several pages,
    // or one whose outline cannot be told apart from what lies around it.
    static constexpr double kConfidentThreshold = 0.78;

    // Corners in picture pixels, origin bottom left, y up; named as the page appears upright
    // in the picture. Corners may lie outside the picture when the page is cut by its edge.
    // All zero when nothing was found.
    FilterQuad corners;
    // 0 (nothing found) … 1 (every side of the outline seen along its whole length).
    double confidence = 0.0;

    bool isConfident() const { return confidence >= kConfidentThreshold; }
};

// Finds the most plausible page in a photo of a desk: outline candidates come from edge
// contours and from straight line segments joined into four sides (for corners hidden by a
// hand or cut by the picture's edge); each is scored by how much of its outline is an edge
// with a brightness step across it; the winner's sides are then refined at full resolution.
// Any thread; no shared state.
class PageDetector {
public:
    static PageDetection detectPage(const QImage& picture);
};

} // namespace vistrel
