#include "Platform/Image/PageDetector.h"

#include "Platform/Image/PageEdgeRefiner.h"
#include "Platform/Image/PageLineOutlines.h"
#include "Platform/Image/PageOutlineScorer.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vistrel {

namespace {

constexpr double kWorkingSide = 800.0;
constexpr int kMinPictureSide = 32;
constexpr double kCannyLow = 16.0;
constexpr double kCannyHigh = 40.0;
constexpr std::size_t kMaxContours = 40;
constexpr double kMinContourAreaFraction = 0.05;
// A second outline this good that is not the same page means two pages (or none) are shown.
constexpr double kRivalScoreRatio = 0.8;
constexpr double kRivalMaxOverlap = 0.25;
constexpr double kRivalMinAreaRatio = 0.35;
// An outline nearly as good whose corners lie elsewhere on the same page is a second reading of
// it (a sheet under the page whose edges run on from the page's): either may be the wrong one.
// Nearer than this share of the diagonal, the two are one reading.
constexpr double kReadingScoreRatio = 0.9;
constexpr double kReadingMinDisagreement = 0.03;
// A much smaller outline lying within the best one (no larger than a rival page could be) is a
// block on the page, not another reading of it.
constexpr double kBlockOnPageOverlap = 0.95;

struct Candidate {
    PageOutline outline;
    double score = 0.0;
};

cv::Mat saturationOf(const cv::Mat& bgra)
{
    cv::Mat channels[4];
    cv::split(bgra, channels);
    cv::Mat high, low;
    cv::max(channels[0], channels[1], high);
    cv::max(high, channels[2], high);
    cv::min(channels[0], channels[1], low);
    cv::min(low, channels[2], low);
    return high - low;
}

void addContourOutlines(const cv::Mat& edges, std::vector<PageOutline>& outlines)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    const double minArea = kMinContourAreaFraction * edges.cols * edges.rows;
    std::vector<std::pair<double, std::vector<cv::Point>>> hulls;
    for (const std::vector<cv::Point>& contour : contours) {
        std::vector<cv::Point> hull;
        cv::convexHull(contour, hull);
        const double area = cv::contourArea(hull);
        if (area >= minArea)
            hulls.emplace_back(area, std::move(hull));
    }
    std::sort(hulls.begin(), hulls.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (hulls.size() > kMaxContours)
        hulls.resize(kMaxContours);
    for (const auto& [area, hull] : hulls) {
        const double perimeter = cv::arcLength(hull, true);
        // Coarser until four corners remain: a rounded or slightly bent corner still counts.
        for (double tolerance : { 0.015, 0.03, 0.05 }) {
            std::vector<cv::Point> polygon;
            cv::approxPolyDP(hull, polygon, tolerance * perimeter, true);
            if (polygon.size() < 4)
                break;
            if (polygon.size() == 4) {
                PageOutline outline;
                for (int i = 0; i < 4; ++i)
                    outline.corners[i] = cv::Point2d(polygon[i].x + 0.5, polygon[i].y + 0.5);
                outlines.push_back(outline);
                break;
            }
        }
    }
}

// Mean distance of the corners of two ordered outlines, as a share of the first's diagonal;
// both run clockwise, so only where each starts may differ.
double disagreement(const PageOutline& a, const PageOutline& b)
{
    const double diagonal = std::max(cv::norm(a.corners[0] - a.corners[2]), cv::norm(a.corners[1] - a.corners[3]));
    double least = std::numeric_limits<double>::infinity();
    for (int shift = 0; shift < 4; ++shift) {
        double sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += cv::norm(a.corners[i] - b.corners[(i + shift) % 4]);
        least = std::min(least, sum / 4);
    }
    return diagonal > 0 ? least / diagonal : 0.0;
}

FilterQuad toPictureCorners(const PageOutline& outline, double pictureHeight)
{
    auto flip = [&](const cv::Point2d& p) { return QPointF(p.x, pictureHeight - p.y); };
    return { flip(outline.corners[0]), flip(outline.corners[1]), flip(outline.corners[3]), flip(outline.corners[2]) };
}

} // namespace

PageDetection PageDetector::detectPage(const QImage& picture)
{
    if (picture.isNull() || picture.width() < kMinPictureSide || picture.height() < kMinPictureSide)
        return {};
    const QImage::Format format = picture.format();
    const QImage pixels = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    const cv::Mat full(pixels.height(), pixels.width(), CV_8UC4, const_cast<uchar*>(pixels.constBits()),
        std::size_t(pixels.bytesPerLine()));

    // About 800 pixels keep a page's edges long enough to measure while the searches stay
    // cheap. Bilinear reads a fraction of a large picture where area averaging reads all of
    // it; the blur that follows does the averaging, and refining reads the full picture.
    const double shrink = std::min(1.0, kWorkingSide / std::max(full.cols, full.rows));
    cv::Mat small;
    if (shrink < 1.0)
        cv::resize(full, small,
            cv::Size(
                std::max(1, int(std::lround(full.cols * shrink))), std::max(1, int(std::lround(full.rows * shrink)))),
            0, 0, cv::INTER_LINEAR);
    else
        small = full;
    const double scaleX = double(full.cols) / small.cols;
    const double scaleY = double(full.rows) / small.rows;

    cv::Mat gray, saturation;
    cv::cvtColor(small, gray, cv::COLOR_BGRA2GRAY);
    saturation = saturationOf(small);
    cv::GaussianBlur(gray, gray, cv::Size(5, 5), 0);
    cv::GaussianBlur(saturation, saturation, cv::Size(5, 5), 0);

    cv::Mat edges, saturationEdges;
    cv::Canny(gray, edges, kCannyLow, kCannyHigh);
    cv::Canny(saturation, saturationEdges, kCannyLow, kCannyHigh);
    edges |= saturationEdges;
    cv::Mat widened;
    cv::dilate(edges, widened, cv::Mat::ones(3, 3, CV_8U));

    std::vector<PageOutline> outlines = PageLineOutlines(gray).outlines();
    addContourOutlines(widened, outlines);

    const PageOutlineScorer scorer(gray, saturation);
    std::vector<Candidate> candidates;
    for (PageOutline& outline : outlines) {
        const double score = scorer.score(outline);
        if (score > 0.0)
            candidates.push_back({ outline, score });
    }
    std::sort(
        candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    if (candidates.empty())
        return {};
    const Candidate& best = candidates.front();

    // Two pages, or two readings of one, leave the choice to the user.
    double confidence = best.score;
    for (const Candidate& other : candidates) {
        if (other.score < kRivalScoreRatio * best.score)
            break;
        const bool otherPage = other.outline.area() >= kRivalMinAreaRatio * best.outline.area()
            && best.outline.overlapWith(other.outline) < kRivalMaxOverlap;
        const bool blockOnPage = other.outline.area() < kRivalMinAreaRatio * best.outline.area()
            && best.outline.overlapWith(other.outline) > kBlockOnPageOverlap;
        const bool otherReading = other.score >= kReadingScoreRatio * best.score && !blockOnPage
            && disagreement(best.outline, other.outline) > kReadingMinDisagreement;
        if (otherPage || otherReading) {
            confidence = std::min(confidence, 0.5 * PageDetection::kConfidentThreshold);
            break;
        }
    }

    const double searchRadius = 1.5 * std::max(scaleX, scaleY) + 2.0;
    const PageOutline refined = PageEdgeRefiner::refine(full, best.outline.scaled(scaleX, scaleY), searchRadius);
    return { toPictureCorners(refined, full.rows), std::clamp(confidence, 0.0, 1.0) };
}

} // namespace vistrel
