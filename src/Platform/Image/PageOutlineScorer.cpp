#include "Platform/Image/PageOutlineScorer.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

constexpr double kMinAreaFraction = 0.06;
constexpr double kMinCornerDegrees = 50.0;
constexpr double kSampleSpacing = 2.0;
// How far either side of the outline the brightness step is read, in working pixels.
constexpr double kStepOffset = 3.0;
constexpr int kMinStep = 6;
// Sobel response (3 × 3, on the blurred plane) an edge needs, and how nearly the gradient must
// point across the side (cosine): wood grain or text crossing a side at an angle does not count.
constexpr double kMinGradient = 14.0;
constexpr double kMinAlignment = 0.85;
constexpr int kBorderMargin = 4;
// Past each corner, the stretch of the side's line checked for an edge running on.
constexpr double kExtensionGap = 4.0;
constexpr double kMinExtension = 16.0;
constexpr double kExtensionFraction = 0.08;
// The strip inside a side, in working pixels, that is plain on a page with a margin.
constexpr double kMarginStart = 4.0;
constexpr double kMarginEnd = 14.0;
constexpr double kMarginStep = 2.0;
constexpr int kMaxMarginRange = 40;
// Less than this share of edge there is texture (wood grain lying along the side), not a line.
constexpr double kMinRunOn = 0.7;

} // namespace

PageOutlineScorer::PageOutlineScorer(const cv::Mat& gray, const cv::Mat& saturation)
    : gray_ { gray, {}, {} }
    , saturation_ { saturation, {}, {} }
{
    for (Plane* plane : { &gray_, &saturation_ }) {
        cv::Sobel(plane->pixels, plane->gradientX, CV_16S, 1, 0);
        cv::Sobel(plane->pixels, plane->gradientY, CV_16S, 0, 1);
    }
}

int PageOutlineScorer::stepAcross(const Plane& plane, int sign, const cv::Point2d& at, const cv::Point2d& outward)
{
    const int x = int(at.x), y = int(at.y);
    const double gx = plane.gradientX.at<std::int16_t>(y, x);
    const double gy = plane.gradientY.at<std::int16_t>(y, x);
    const double magnitude = std::hypot(gx, gy);
    if (magnitude < kMinGradient || std::abs(gx * outward.x + gy * outward.y) < kMinAlignment * magnitude)
        return 0;
    const cv::Point2d inside = at - outward * kStepOffset;
    const cv::Point2d outside = at + outward * kStepOffset;
    const int step = int(plane.pixels.at<std::uint8_t>(int(inside.y), int(inside.x)))
        - int(plane.pixels.at<std::uint8_t>(int(outside.y), int(outside.x)));
    return sign * step;
}

double PageOutlineScorer::score(PageOutline& outline) const
{
    if (!outline.ordered())
        return 0.0;
    const double width = gray_.pixels.cols;
    const double height = gray_.pixels.rows;
    const double area = outline.area();
    if (area < kMinAreaFraction * width * height)
        return 0.0;
    for (const cv::Point2d& p : outline.corners) {
        if (p.x < -0.5 * width || p.x > 1.5 * width || p.y < -0.5 * height || p.y > 1.5 * height)
            return 0.0;
    }

    double squareness = 1.0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2d toPrevious = outline.corners[(i + 3) % 4] - outline.corners[i];
        const cv::Point2d toNext = outline.corners[(i + 1) % 4] - outline.corners[i];
        const double cosine = toPrevious.dot(toNext) / (cv::norm(toPrevious) * cv::norm(toNext));
        const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::numbers::pi;
        const double skew = std::abs(degrees - 90.0);
        if (skew > 90.0 - kMinCornerDegrees)
            return 0.0;
        // Perspective on a desk photo rarely bends a corner by more than 25 degrees.
        squareness *= 1.0 - std::max(0.0, skew - 25.0) / 40.0;
    }

    double weighted = 0.0;
    double perimeter = 0.0;
    double worstSide = 1.0;
    double runOn = 0.0;
    double unseenPast = 0.0;
    double clearInside = 0.0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2d& from = outline.corners[i];
        const cv::Point2d& to = outline.corners[(i + 1) % 4];
        const double length = cv::norm(to - from);
        const Shares side = shares(from, to);
        const double sideSupport = std::max(side.brighterInside, side.darkerInside);
        weighted += sideSupport * length;
        clearInside += side.clearInside * length;
        perimeter += length;
        worstSide = std::min(worstSide, sideSupport);
        const cv::Point2d along = (to - from) / length;
        const double reach = std::max(kMinExtension, kExtensionFraction * length);
        for (const Shares& past : { shares(to + along * kExtensionGap, to + along * reach),
                 shares(from - along * kExtensionGap, from - along * reach) }) {
            unseenPast = std::max(unseenPast, past.unseen);
            const double same = side.brighterInside >= side.darkerInside ? past.brighterInside : past.darkerInside;
            if (same >= kMinRunOn)
                runOn = std::max(runOn, same);
        }
    }
    const double coverage = weighted / perimeter;
    clearInside /= perimeter;
    // A little in favour of the larger of two outlines that are equally well supported (the
    // page over a block of text on it).
    const double sizeFactor = 0.9 + 0.1 * std::min(1.0, area / (0.4 * width * height));
    // A corner whose surroundings lie outside the picture cannot be told from a line of text
    // meeting the sides; a page has a plain margin inside its edges, a line of text has not.
    const double verified = (1.0 - runOn) * (1.0 - 0.5 * unseenPast * (1.0 - clearInside)) * (0.6 + 0.4 * clearInside);
    return (0.5 * coverage + 0.5 * worstSide) * squareness * sizeFactor * verified;
}

double PageOutlineScorer::support(const cv::Point2d& from, const cv::Point2d& to) const
{
    const Shares both = shares(from, to);
    return std::max(both.brighterInside, both.darkerInside);
}

PageOutlineScorer::Shares PageOutlineScorer::shares(const cv::Point2d& from, const cv::Point2d& to) const
{
    const double length = cv::norm(to - from);
    const cv::Point2d along = (to - from) / length;
    // Outward for the clockwise (on screen) corner order.
    const cv::Point2d outward(along.y, -along.x);
    const int samples = std::max(8, int(length / kSampleSpacing));
    const int maxX = gray_.pixels.cols - 1 - kBorderMargin;
    const int maxY = gray_.pixels.rows - 1 - kBorderMargin;
    int brighterInside = 0;
    int darkerInside = 0;
    int unseen = 0;
    int clear = 0;
    for (int k = 0; k < samples; ++k) {
        const cv::Point2d p = from + (to - from) * ((k + 0.5) / samples);
        if (p.x < kBorderMargin || p.y < kBorderMargin || p.x >= maxX || p.y >= maxY) {
            ++unseen;
            continue;
        }
        if (isPlainInside(p, outward))
            ++clear;
        // Paper is brighter and greyer than most desks; a side counts the samples of its
        // dominant sign only, so a line through text or a wood grain scores little.
        const int grayStep = stepAcross(gray_, 1, p, outward);
        const int saturationStep = stepAcross(saturation_, -1, p, outward);
        const int step = std::abs(grayStep) >= std::abs(saturationStep) ? grayStep : saturationStep;
        if (step >= kMinStep)
            ++brighterInside;
        else if (step <= -kMinStep)
            ++darkerInside;
    }
    return { double(brighterInside) / samples, double(darkerInside) / samples, double(unseen) / samples,
        double(clear) / samples };
}

bool PageOutlineScorer::isPlainInside(const cv::Point2d& at, const cv::Point2d& outward) const
{
    int low = 255, high = 0;
    for (double depth = kMarginStart; depth <= kMarginEnd; depth += kMarginStep) {
        const cv::Point2d q = at - outward * depth;
        const int x = std::clamp(int(q.x), 0, gray_.pixels.cols - 1);
        const int y = std::clamp(int(q.y), 0, gray_.pixels.rows - 1);
        const int v = gray_.pixels.at<std::uint8_t>(y, x);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return high - low <= kMaxMarginRange;
}

} // namespace vistrel
