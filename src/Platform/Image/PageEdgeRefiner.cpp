/*
 * Sharpens a coarse four-corner outline against the full-resolution pixels. `refine` hands each
 * side to `fitSide`, which reads brightness profiles across it through `luma`, then passes
 * neighbouring lines to `crossing` to get the corners. Failures stay local: an unmeasured side
 * falls back to its coarse line and a rejected corner to its coarse position, so the result has
 * four corners in the input's order.
 */
#include "Platform/Image/PageEdgeRefiner.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vistrel {

namespace {

constexpr int kSamplesPerSide = 48;
// Samples keep clear of the corners, where the neighbouring side's edge would pull them.
constexpr double kCornerClearance = 0.06;
// Each profile is averaged over a few pixels along the side against noise and text.
constexpr std::array<double, 5> kAlongOffsets { -3.0, -1.5, 0.0, 1.5, 3.0 };
// Scaled by the number of offsets because a profile entry is a sum, not a mean: 6 × 5 = 30 is an
// average change of 6 levels over the two pixels the gradient spans.
constexpr double kMinGradient = 6.0 * kAlongOffsets.size();
constexpr int kMinPoints = 8;

double luma(const cv::Mat& picture, double x, double y)
{
    // Bilinear over pixel centres.
    const double fx = x - 0.5, fy = y - 0.5;
    // x = 10.75 gives x0 = 10 and ax = 0.25: three quarters of pixel 10, one quarter of pixel 11.
    // Bounds are not checked here; the margin in `fitSide` keeps all four reads inside the
    // picture.
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double ax = fx - x0, ay = fy - y0;
    auto at = [&](int px, int py) {
        const std::uint8_t* p = picture.ptr<std::uint8_t>(py) + 4 * px;
        return 0.114 * p[0] + 0.587 * p[1] + 0.299 * p[2];
    };
    return (1 - ay) * ((1 - ax) * at(x0, y0) + ax * at(x0 + 1, y0))
        + ay * ((1 - ax) * at(x0, y0 + 1) + ax * at(x0 + 1, y0 + 1));
}

struct EdgePoint {
    cv::Point2f point;
    int sign;
};

// Line through a side's edge points as (point, direction); false when too few were found.
bool fitSide(const cv::Mat& picture, const cv::Point2d& from, const cv::Point2d& to, double radius, cv::Vec4f& line)
{
    const double length = cv::norm(to - from);
    if (length < 1.0)
        return false;
    const cv::Point2d along = (to - from) / length;
    const cv::Point2d normal(along.y, -along.x);
    const int steps = int(std::ceil(radius));
    // Covers the farthest sample (`steps` across, 3 along) and the neighbour that bilinear reading
    // touches: a radius of 8 gives 8 + 2 + 3 = 13.
    const double margin = steps + 2 + kAlongOffsets.back();
    std::vector<double> profile(std::size_t(2 * steps + 1));
    std::vector<EdgePoint> found;
    for (int k = 0; k < kSamplesPerSide; ++k) {
        const double t = kCornerClearance + (1 - 2 * kCornerClearance) * k / (kSamplesPerSide - 1);
        const cv::Point2d p = from + (to - from) * t;
        if (p.x < margin || p.y < margin || p.x > picture.cols - margin || p.y > picture.rows - margin)
            continue;
        for (int d = -steps; d <= steps; ++d) {
            double sum = 0;
            for (double s : kAlongOffsets) {
                const cv::Point2d q = p + normal * double(d) + along * s;
                sum += luma(picture, q.x, q.y);
            }
            profile[std::size_t(d + steps)] = sum;
        }
        int best = 0;
        double bestGradient = 0;
        for (int i = 1; i + 1 < int(profile.size()); ++i) {
            const double g = profile[std::size_t(i + 1)] - profile[std::size_t(i - 1)];
            if (std::abs(g) > std::abs(bestGradient)) {
                bestGradient = g;
                best = i;
            }
        }
        if (std::abs(bestGradient) < kMinGradient)
            continue;
        // Parabola through the gradient's neighbours for the sub-pixel position.
        double offset = 0;
        // The gradients beside `best` reach two entries away, so a peak nearer the profile's end
        // keeps its whole-pixel position. With left 40, centre 60 and right 50 the curvature is
        // -30 and the offset 0.5 × (-10) / (-30) ≈ 0.17, towards the stronger neighbour.
        if (best > 1 && best + 2 < int(profile.size())) {
            const double left = std::abs(profile[std::size_t(best)] - profile[std::size_t(best - 2)]);
            const double right = std::abs(profile[std::size_t(best + 2)] - profile[std::size_t(best)]);
            const double centre = std::abs(bestGradient);
            const double curvature = left - 2 * centre + right;
            if (curvature < 0)
                offset = std::clamp(0.5 * (left - right) / curvature, -0.5, 0.5);
        }
        const cv::Point2d edge = p + normal * (best - steps + offset);
        found.push_back({ cv::Point2f(float(edge.x), float(edge.y)), bestGradient > 0 ? 1 : -1 });
    }
    // The page's edge has one sign of step all along; the other sign is text, a hand or a
    // shadow met on the way.
    const auto positive = std::count_if(found.begin(), found.end(), [](const EdgePoint& e) { return e.sign > 0; });
    // A tie counts as positive. An empty `found` also lands there and is then turned away by the
    // minimum count below.
    const int sign = 2 * positive >= std::ptrdiff_t(found.size()) ? 1 : -1;
    std::vector<cv::Point2f> points;
    for (const EdgePoint& e : found) {
        if (e.sign == sign)
            points.push_back(e.point);
    }
    if (int(points.size()) < kMinPoints)
        return false;
    // The Huber distance limits the pull of stray points that share the majority sign.
    cv::fitLine(points, line, cv::DIST_HUBER, 0, 0.01, 0.01);
    return true;
}

bool crossing(const cv::Vec4f& a, const cv::Vec4f& b, cv::Point2d& point)
{
    // Zero for parallel directions, and also for the zero direction of a fallback side whose
    // corners coincide. Directions need not be unit length, since `t` scales with them.
    const double det = double(a[0]) * b[1] - double(a[1]) * b[0];
    if (std::abs(det) < 1e-6)
        return false;
    const double dx = b[2] - a[2], dy = b[3] - a[3];
    const double t = (dx * b[1] - dy * b[0]) / det;
    point = cv::Point2d(a[2] + t * a[0], a[3] + t * a[1]);
    return true;
}

} // namespace

PageOutline PageEdgeRefiner::refine(const cv::Mat& picture, const PageOutline& coarse, double searchRadius)
{
    std::array<cv::Vec4f, 4> sides;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2d& from = coarse.corners[i];
        const cv::Point2d& to = coarse.corners[(i + 1) % 4];
        if (!fitSide(picture, from, to, searchRadius, sides[i]))
            sides[i] = cv::Vec4f(float(to.x - from.x), float(to.y - from.y), float(from.x), float(from.y));
    }
    PageOutline refined = coarse;
    for (int i = 0; i < 4; ++i) {
        // Corner i joins side i − 1 (ending there) and side i (starting there).
        cv::Point2d corner;
        // The distance limit discards crossings thrown far off by a badly fitted or nearly
        // parallel side.
        if (crossing(sides[(i + 3) % 4], sides[i], corner) && cv::norm(corner - coarse.corners[i]) <= 2 * searchRadius)
            refined.corners[i] = corner;
    }
    return refined;
}

} // namespace vistrel
