#include "Capture/DigitalZoomPan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {

QPointF DigitalZoomPan::clampedCentre(QPointF centre, double magnification)
{
    if (!(magnification > 1))
        return kCentre;
    const double margin = 0.5 / magnification;
    return QPointF(std::clamp(centre.x(), margin, 1 - margin), std::clamp(centre.y(), margin, 1 - margin));
}

QPointF DigitalZoomPan::draggedCentre(QPointF centre, QPointF drag, const View& view)
{
    const double w = view.frame.width(), h = view.frame.height();
    if (!(view.magnification > 1) || !(w > 0) || !(h > 0))
        return kCentre;
    // The shown picture is the turned frame's bounding box, scaled to fit: a drag across it is a
    // drag across that box, in output pixels with y up.
    const double theta = view.rotateDegree * std::numbers::pi / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    const double boxW = w * std::abs(c) + h * std::abs(s);
    const double boxH = w * std::abs(s) + h * std::abs(c);
    const double dx = drag.x() * boxW, dy = -drag.y() * boxH;
    // Undo the turn, then the flips, then the magnification.
    double fx = dx * c + dy * s;
    double fy = -dx * s + dy * c;
    if (view.flippedH)
        fx = -fx;
    if (view.flippedV)
        fy = -fy;
    // The picture moves with the pointer, so the point at the centre moves the other way.
    const QPointF moved(centre.x() - fx / view.magnification / w, centre.y() - fy / view.magnification / h);
    return clampedCentre(moved, view.magnification);
}

} // namespace vistrel
