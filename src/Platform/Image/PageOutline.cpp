/*
 * Geometry of a four-corner outline: corner ordering, area, overlap and scaling. `ordered` changes
 * the outline in place and should run first, because `area` and `overlapWith` rely on the corners
 * following the perimeter.
 */
#include "Platform/Image/PageOutline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel {

namespace {

// Positive when o, a, b turn clockwise on screen: (0,0), (1,0), (1,1) gives 1.
double cross(const cv::Point2d& o, const cv::Point2d& a, const cv::Point2d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<cv::Point2f> asFloat(const PageOutline& outline)
{
    std::vector<cv::Point2f> points;
    for (const cv::Point2d& p : outline.corners)
        points.emplace_back(float(p.x), float(p.y));
    return points;
}

} // namespace

bool PageOutline::ordered()
{
    cv::Point2d centre(0, 0);
    for (const cv::Point2d& p : corners)
        centre += p * 0.25;
    // Clockwise on screen (y down) is increasing atan2.
    std::sort(corners.begin(), corners.end(), [&](const cv::Point2d& a, const cv::Point2d& b) {
        return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
    });
    for (int i = 0; i < 4; ++i) {
        // Zero is refused too, which rules out repeated corners and three in a row. On failure the
        // corners stay sorted by angle, without the top-left rotation.
        if (cross(corners[i], corners[(i + 1) % 4], corners[(i + 2) % 4]) <= 0)
            return false;
    }
    // The top left is the corner nearest the picture's top left in the x + y sense, which
    // stays right for pages turned by less than 45 degrees.
    const auto topLeft = std::min_element(corners.begin(), corners.end(),
        [](const cv::Point2d& a, const cv::Point2d& b) { return a.x + a.y < b.x + b.y; });
    std::rotate(corners.begin(), topLeft, corners.end());
    return true;
}

double PageOutline::area() const
{
    double twice = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2d& a = corners[i];
        const cv::Point2d& b = corners[(i + 1) % 4];
        // Shoelace sum; its sign depends on the direction of travel, hence the absolute value
        // below.
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

double PageOutline::overlapWith(const PageOutline& other) const
{
    std::vector<cv::Point2f> both;
    const float shared = cv::intersectConvexConvex(asFloat(*this), asFloat(other), both, true);
    const double smaller = std::min(area(), other.area());
    // Dividing by the smaller area gives about 1 for an outline lying wholly inside another. An
    // outline without area yields 0 instead of a division by zero.
    return smaller > 0 ? std::max(0.0, double(shared)) / smaller : 0.0;
}

PageOutline PageOutline::scaled(double sx, double sy) const
{
    PageOutline result = *this;
    for (cv::Point2d& p : result.corners)
        p = cv::Point2d(p.x * sx, p.y * sy);
    return result;
}

} // namespace vistrel
