/*
 * Builds candidate quadrilaterals from straight lines in a grey picture. The constructor does the
 * image work once: `mergedLines` detects segments on a shrunken copy, scales them back and joins
 * collinear ones. `outlines` then works from the stored lines alone, first collecting roughly
 * parallel pairs and then crossing each two pairs. Candidates are not checked for convexity, size
 * or position, so corners may lie far outside the picture.
 */
#include "Platform/Image/PageLineOutlines.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

// Segments are found on a picture of about this long side: fast, and the page's edges are
// long enough at that size to survive.
constexpr double kSegmentSide = 500.0;
constexpr double kMinSegmentFraction = 0.04;
constexpr double kMergeDegrees = 2.5;
constexpr double kMergeDistance = 3.0;
constexpr std::size_t kMaxLines = 20;
constexpr double kMaxPairDegrees = 30.0;
constexpr double kMinCrossDegrees = 50.0;
constexpr double kMinPairDistanceFraction = 0.15;

using Line = PageLineOutlines::Line;

double angleBetween(double a, double b)
{
    // Lines have no direction, so angles wrap at 180 degrees: 179 and 1 differ by 2, not 178.
    const double d = std::fmod(std::abs(a - b), std::numbers::pi);
    return std::min(d, std::numbers::pi - d);
}

Line lineThrough(const cv::Point2d& a, const cv::Point2d& b)
{
    const cv::Point2d d = b - a;
    double theta = std::atan2(d.y, d.x) + std::numbers::pi / 2;
    // Folding into [0, pi) makes the result independent of which end comes first. A horizontal
    // segment at y = 5 gives 90 degrees and rho 5 whether it runs left to right or right to left.
    theta = std::fmod(theta + 2 * std::numbers::pi, std::numbers::pi);
    const double rho = a.x * std::cos(theta) + a.y * std::sin(theta);
    return { theta, rho, cv::norm(d) };
}

// rho of `line` expressed with `reference`'s normal direction when the two are near parallel.
double alignedRho(const Line& line, double referenceTheta)
{
    // Near the wrap, almost identical lines have opposite normals and so opposite rho. A line at
    // 179 degrees with rho 100 compares as -100 against a reference at 1 degree.
    return std::abs(line.theta - referenceTheta) > std::numbers::pi / 2 ? -line.rho : line.rho;
}

bool intersect(const Line& a, const Line& b, cv::Point2d& point)
{
    const double ca = std::cos(a.theta), sa = std::sin(a.theta);
    const double cb = std::cos(b.theta), sb = std::sin(b.theta);
    // Cramer's rule on the two equations n · p = rho. The determinant is the sine of the angle
    // between the normals, so near-parallel lines are refused before the division.
    const double det = ca * sb - sa * cb;
    if (std::abs(det) < 1e-6)
        return false;
    point = cv::Point2d((a.rho * sb - b.rho * sa) / det, (ca * b.rho - cb * a.rho) / det);
    return true;
}

std::vector<Line> mergedLines(const cv::Mat& gray)
{
    // Never enlarges. A long side of 1500 gives 1/3, so the merge distance of 3 small pixels
    // becomes 9 working pixels below, while the minimum length is 0.04 × 1500 = 60 working pixels.
    const double shrink = std::min(1.0, kSegmentSide / std::max(gray.cols, gray.rows));
    cv::Mat small;
    if (shrink < 1.0)
        cv::resize(gray, small, cv::Size(), shrink, shrink, cv::INTER_AREA);
    else
        small = gray;
    std::vector<cv::Vec4f> segments;
    cv::createLineSegmentDetector(cv::LSD_REFINE_NONE)->detect(small, segments);

    const double minLength = kMinSegmentFraction * std::max(gray.cols, gray.rows);
    std::vector<Line> pieces;
    for (const cv::Vec4f& s : segments) {
        // Back to working pixels (segment ends are pixel centres of the small picture).
        const cv::Point2d a((s[0] + 0.5) / shrink, (s[1] + 0.5) / shrink);
        const cv::Point2d b((s[2] + 0.5) / shrink, (s[3] + 0.5) / shrink);
        const Line line = lineThrough(a, b);
        if (line.length >= minLength)
            pieces.push_back(line);
    }
    // Longest first, so that each merged line is started by its longest piece; theta and rho are
    // not touched afterwards.
    std::sort(pieces.begin(), pieces.end(), [](const Line& a, const Line& b) { return a.length > b.length; });

    // Collinear pieces (a side broken by a hand or a shadow) add up to one line that keeps
    // the direction of its longest piece.
    std::vector<Line> lines;
    for (const Line& piece : pieces) {
        auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& line) {
            return angleBetween(line.theta, piece.theta) < kMergeDegrees * std::numbers::pi / 180
                && std::abs(alignedRho(piece, line.theta) - line.rho) < kMergeDistance / shrink;
        });
        if (same != lines.end())
            same->length += piece.length;
        else
            lines.push_back(piece);
    }
    // Adding up lengths can change the ranking, so the lines must be sorted again before the
    // weakest are cut off.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.length > b.length; });
    // Bounds the work in `outlines`: 20 lines make at most 190 pairs, and those at most 17,955
    // combinations.
    if (lines.size() > kMaxLines)
        lines.resize(kMaxLines);
    return lines;
}

} // namespace

PageLineOutlines::PageLineOutlines(const cv::Mat& gray)
    : lines_(mergedLines(gray))
    , minPairDistance_(kMinPairDistanceFraction * std::min(gray.cols, gray.rows))
{
}

std::vector<PageOutline> PageLineOutlines::outlines() const
{
    const std::vector<Line>& lines = lines_;
    const double minDistance = minPairDistance_;

    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (angleBetween(lines[i].theta, lines[j].theta) > kMaxPairDegrees * std::numbers::pi / 180)
                continue;
            if (std::abs(alignedRho(lines[j], lines[i].theta) - lines[i].rho) < minDistance)
                continue;
            pairs.emplace_back(int(i), int(j));
        }
    }

    std::vector<PageOutline> outlines;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        for (std::size_t q = p + 1; q < pairs.size(); ++q) {
            const Line& a1 = lines[pairs[p].first];
            const Line& a2 = lines[pairs[p].second];
            const Line& b1 = lines[pairs[q].first];
            const Line& b2 = lines[pairs[q].second];
            // Also drops most combinations in which both pairs share a line. If the shared line is
            // the second of both, the first lines can be up to 60 degrees apart and pass, but
            // `intersect` then refuses the line with itself.
            if (angleBetween(a1.theta, b1.theta) < kMinCrossDegrees * std::numbers::pi / 180)
                continue;
            PageOutline outline;
            // The crossings go round the quadrilateral, each sharing a line with the one before;
            // a1-b1 followed by a2-b2 would join opposite corners.
            if (intersect(a1, b1, outline.corners[0]) && intersect(a1, b2, outline.corners[1])
                && intersect(a2, b2, outline.corners[2]) && intersect(a2, b1, outline.corners[3]))
                outlines.push_back(outline);
        }
    }
    return outlines;
}

} // namespace vistrel
