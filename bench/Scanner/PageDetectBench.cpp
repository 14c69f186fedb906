// The page detector on made-up desk photos: the table of cases with the corner error of each,
// then the detection time on a 12-megapixel photo on one core beside OpenCV's findContours on
// the same edge picture, the floor any contour-based detector pays, and the share of one core
// that the live outline over a 1080p30 camera picture takes.
#include "Platform/Image/PageDetector.h"
#include "Scanner/ScannerLiveOutline.h"

#include "support/PageScene.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>

using namespace vistrel;
using namespace vistrel::test;

namespace {

const QSize kTableSize(1600, 1200);
const QSize kLargeSize(4000, 3000);
const QSize kLiveSize(1920, 1080);
constexpr double kLiveFramesPerSecond = 30.0;
constexpr int kScenesPerKind = 6;
constexpr int kRepetitions = 7;

const PageScene& largeScene()
{
    static const PageScene scene = makePageScene(PageSceneKind::Wood, 1, kLargeSize);
    return scene;
}

void printTable()
{
    std::printf("%-18s %8s %10s %9s %s\n", "case", "clear", "confidence", "error %", "outcome");
    double clearSum = 0;
    int clearFound = 0;
    int clearMissed = 0;
    int wrong = 0;
    // How far apart the threshold keeps the answers: the most confident wrong one (over 3 %
    // off) and the least confident right one that is used.
    double highestWrong = 0;
    double lowestRightUsed = 1;
    for (const PageScene& scene : makePageScenes(kScenesPerKind, kTableSize)) {
        const PageDetection detection = PageDetector::detectPage(scene.picture);
        const double error = cornerError(scene.corners, detection.corners);
        const char* outcome = !detection.isConfident() ? "inset kept"
            : error < 0.01                             ? "found"
            : error < 0.03                             ? "found, within 3 %"
                                                       : "WRONG";
        if (detection.isConfident() && error >= 0.03)
            ++wrong;
        if (error >= 0.03)
            highestWrong = std::max(highestWrong, detection.confidence);
        else if (detection.isConfident())
            lowestRightUsed = std::min(lowestRightUsed, detection.confidence);
        if (scene.clear && detection.isConfident()) {
            clearSum += error;
            ++clearFound;
        } else if (scene.clear) {
            ++clearMissed;
        }
        std::printf("%-18s %8s %10.2f %9.2f %s\n", qPrintable(scene.name), scene.clear ? "yes" : "no",
            detection.confidence, error * 100, outcome);
    }
    std::printf("clear pages found: %d, missed: %d; their mean corner error %.3f %% of the diagonal; confident and "
                "wrong: %d\n",
        clearFound, clearMissed, clearFound ? clearSum / clearFound * 100 : 0.0, wrong);
    std::printf("confidence of the most confident wrong proposal %.2f, of the least confident right one used %.2f; "
                "threshold %.2f\n\n",
        highestWrong, lowestRightUsed, PageDetection::kConfidentThreshold);
}

void BM_DetectPage12MP(benchmark::State& state)
{
    const QImage& picture = largeScene().picture;
    for (auto _ : state)
        benchmark::DoNotOptimize(PageDetector::detectPage(picture));
}

// The same downscale and edges the detector makes, then only findContours: timed over the
// contour search alone.
void BM_FindContoursFloor(benchmark::State& state)
{
    const QImage& picture = largeScene().picture;
    const cv::Mat full(picture.height(), picture.width(), CV_8UC4, const_cast<uchar*>(picture.constBits()),
        std::size_t(picture.bytesPerLine()));
    cv::Mat small, gray, edges;
    cv::resize(full, small, cv::Size(800, 600), 0, 0, cv::INTER_LINEAR);
    cv::cvtColor(small, gray, cv::COLOR_BGRA2GRAY);
    cv::GaussianBlur(gray, gray, cv::Size(5, 5), 0);
    cv::Canny(gray, edges, 16, 40);
    cv::dilate(edges, edges, cv::Mat::ones(3, 3, CV_8U));
    for (auto _ : state) {
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(edges, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
        benchmark::DoNotOptimize(contours.data());
    }
}

// A live frame's search: shrunk (on the GUI thread), then the page found (on a utility queue).
void BM_LiveOutlineShrink1080p(benchmark::State& state)
{
    const FilterImage frame = FilterImage::fromQImage(makePageScene(PageSceneKind::Wood, 1, kLiveSize).picture);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScannerLiveOutline::searchPicture(frame));
}

void BM_LiveOutlineSearch1080p(benchmark::State& state)
{
    const FilterImage frame = FilterImage::fromQImage(makePageScene(PageSceneKind::Wood, 1, kLiveSize).picture);
    const FilterImage picture = ScannerLiveOutline::searchPicture(frame);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScannerLiveOutline::detectInSearchPicture(picture, frame.extent()));
}

BENCHMARK(BM_DetectPage12MP)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_FindContoursFloor)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_LiveOutlineShrink1080p)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LiveOutlineSearch1080p)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // One core, as the goal is stated.
    cv::setNumThreads(0);
    FilterImage::setMaximumThreadCount(1);
    printTable();
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double detect = reporter.ms["BM_DetectPage12MP"], floor = reporter.ms["BM_FindContoursFloor"];
    std::printf("\nGoal (median ms; measured in this run, one core)\n");
    std::printf("  page detection, 4000x3000   %7.2f = %.2f x findContours on its edge picture %.2f   (goal < 150)\n",
        detect, detect / floor, floor);
    const double shrink = reporter.ms["BM_LiveOutlineShrink1080p"], search = reporter.ms["BM_LiveOutlineSearch1080p"];
    const double searchesPerSecond = kLiveFramesPerSecond / ScannerLiveOutline::kFrameInterval;
    std::printf("  live outline, 1080p30, every %dth frame: shrink %.2f + search %.2f ms = %.1f %% of one core  (goal "
                "< 10 %%)\n",
        ScannerLiveOutline::kFrameInterval, shrink, search, (shrink + search) * searchesPerSecond / 10.0);
    benchmark::Shutdown();
    return 0;
}
