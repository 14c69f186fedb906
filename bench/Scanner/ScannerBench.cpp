// The scanner's pixel work against OpenCV doing the same in the same run: straightening a
// 4000 × 3000 photo, enhancement preset 3 on an A4 page at 300 dpi, and one re-render while a
// corner or a slider is dragged over a 1280 × 800 view.
#include "Scanner/ImageEnhancement.h"
#include "Scanner/ScanPageRenderer.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

using namespace vistrel;

namespace {

// Serves both as the thread limit and as the benchmark argument, so it also forms the "/0" at the
// end of the names that printGoals looks up.
constexpr int kAllThreads = 0;
constexpr int kRepetitions = 9;
const QSize kPhotoSize(4000, 3000);
const QSize kPageSize(2480, 3508);
const QSizeF kViewSize(1280, 800);
// A tilted page in the photo (origin bottom left).
const FilterQuad kQuad { { 620, 2710 }, { 3420, 2840 }, { 410, 260 }, { 3630, 180 } };

// Paper with a little noise, dark lines of "text" and a coloured block.
PixelBufferRef makePage(QSize size)
{
    PixelBufferRef buffer = PixelBuffer::create(size.width(), size.height());
    // A fixed seed gives the same noise on every run, so timings are taken on the same pixels.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        // Each row's start is asked for anew instead of running one pointer through the buffer, so
        // the loop does not depend on rows being packed without padding.
        std::uint8_t* px = buffer->row(y);
        // One band of 20 rows in three is text, below the top tenth of the page. Across a band,
        // six 9-pixel cells in seven are dark and the seventh is a gap.
        const bool textRow = (y / 20) % 3 == 0 && y > size.height() / 10;
        for (int x = 0; x < size.width(); ++x, px += 4) {
            int v = 225 + int(random.bounded(20));
            if (textRow && (x / 9) % 7 != 0 && x > size.width() / 12 && x < size.width() * 11 / 12)
                v = 35 + int(random.bounded(20));
            // The block covers paper and text alike. On the 2480 x 3508 page it spans columns 1241
            // to 1859 and rows 878 to 1168.
            const bool block
                = x > size.width() / 2 && x < size.width() * 3 / 4 && y > size.height() / 4 && y < size.height() / 3;
            px[0] = std::uint8_t(block ? 60 : v);
            px[1] = std::uint8_t(block ? 90 : v);
            px[2] = std::uint8_t(block ? 200 : v - 4);
            px[3] = 255;
        }
    }
    return buffer;
}

// Made once, on the first call. The benchmarks call it before their timed loops, so drawing the
// picture is not measured.
const PixelBufferRef& photo()
{
    static const PixelBufferRef buffer = makePage(kPhotoSize);
    return buffer;
}

const PixelBufferRef& page()
{
    static const PixelBufferRef buffer = makePage(kPageSize);
    return buffer;
}

// The matrix is only a view of the buffer's own pixels: nothing is copied and the buffer is not
// kept alive. The caller must hold the buffer for as long as the matrix is used, which the static
// photo() and page() do.
cv::Mat matOf(const PixelBufferRef& buffer)
{
    return cv::Mat(buffer->height(), buffer->width(), CV_8UC4, buffer->baseAddress(), buffer->bytesPerRow());
}

// The limit belongs to FilterImage as a whole, not to one picture, so each benchmark sets it at
// its start and puts kAllThreads back at its end for the next one.
void useThreads(int threads)
{
    FilterImage::setMaximumThreadCount(threads);
}

std::string threadLabel(int threads)
{
    return threads == 1 ? "1 thread" : "all threads";
}

void BM_Straighten(benchmark::State& state)
{
    const int threads = int(state.range(0));
    useThreads(threads);
    const FilterImage straight = ScanPageRenderer::straightenedPage(FilterImage::fromPixelBuffer(photo()), kQuad);
    const QRectF extent = straight.extent();
    // The output buffer is made once and written again on each pass, so its allocation stays out
    // of the timing.
    PixelBufferRef out = PixelBuffer::create(int(extent.width()), int(extent.height()));
    for (auto _ : state) {
        straight.render(*out, extent);
        benchmark::DoNotOptimize(out->baseAddress());
    }
    state.SetLabel(std::to_string(out->width()) + "x" + std::to_string(out->height()) + ", " + threadLabel(threads));
    useThreads(kAllThreads);
}

void BM_OpenCVWarpPerspective(benchmark::State& state)
{
    const int threads = int(state.range(0));
    useThreads(threads);
    // The size comes from the scanner's own straightening, so that both sides of the comparison
    // fill the same number of pixels.
    const QRectF extent = ScanPageRenderer::straightenedPage(FilterImage::fromPixelBuffer(photo()), kQuad).extent();
    const int w = int(extent.width()), h = int(extent.height()), rows = kPhotoSize.height();
    // Matrix coordinates: rows count down from the top.
    const cv::Point2f from[4] = { { float(kQuad.topLeft.x()), float(rows - kQuad.topLeft.y()) },
        { float(kQuad.topRight.x()), float(rows - kQuad.topRight.y()) },
        { float(kQuad.bottomLeft.x()), float(rows - kQuad.bottomLeft.y()) },
        { float(kQuad.bottomRight.x()), float(rows - kQuad.bottomRight.y()) } };
    // Corners are paired by index, so this order must match the one above: top left, top right,
    // bottom left, bottom right. The flip above turns a corner at y 2710 into row 3000 - 2710 =
    // 290.
    const cv::Point2f to[4] = { { 0, 0 }, { float(w), 0 }, { 0, float(h) }, { float(w), float(h) } };
    // Maps the photo to the page; warpPerspective inverts it itself, as WARP_INVERSE_MAP is not
    // passed.
    const cv::Mat map = cv::getPerspectiveTransform(from, to);
    const cv::Mat source = matOf(photo());
    // Already of the right size and type, so warpPerspective writes into it without allocating.
    cv::Mat out(h, w, CV_8UC4);
    for (auto _ : state) {
        cv::warpPerspective(source, out, map, out.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        benchmark::DoNotOptimize(out.data);
    }
    state.SetLabel("bilinear, " + threadLabel(threads));
    useThreads(kAllThreads);
}

void BM_Preset3(benchmark::State& state)
{
    const int threads = int(state.range(0));
    useThreads(threads);
    const FilterImage enhanced = ImageEnhancement::preset(3).apply(FilterImage::fromPixelBuffer(page()));
    PixelBufferRef out = PixelBuffer::create(kPageSize.width(), kPageSize.height());
    for (auto _ : state) {
        enhanced.render(*out, enhanced.extent());
        benchmark::DoNotOptimize(out->baseAddress());
    }
    state.SetLabel("2480x3508, " + threadLabel(threads));
    useThreads(kAllThreads);
}

// The same chain written directly: saturation by mixing with grey, brightness and contrast by
// convertTo, the unsharp mask as the picture less its Gaussian blur.
void BM_OpenCVPreset3Chain(benchmark::State& state)
{
    const int threads = int(state.range(0));
    useThreads(threads);
    const ImageEnhancement p = ImageEnhancement::preset(3);
    // The settings are percentages around zero: a contrast of 20 becomes the factor 1.2, and 0
    // becomes 1, which changes nothing. Brightness becomes an offset on a 0 to 1 scale.
    const double saturation = p.saturation / 100 + 1, contrast = p.contrast / 100 + 1, brightness = p.brightness / 100;
    const cv::Mat source = matOf(page());
    // Declared outside the loop so that the first pass allocates them and later passes reuse the
    // memory.
    cv::Mat grey, grey4, mixed, adjusted, blurred, out;
    for (auto _ : state) {
        cv::cvtColor(source, grey, cv::COLOR_BGRA2GRAY);
        cv::cvtColor(grey, grey4, cv::COLOR_GRAY2BGRA);
        // The two weights add up to 1, so grey pixels keep their value while colours move away
        // from grey for a factor above 1 and towards it below 1.
        cv::addWeighted(source, saturation, grey4, 1 - saturation, 0, mixed);
        // On a 0 to 1 scale this is (value + brightness - 0.5) * contrast + 0.5, so contrast turns
        // around mid-grey; the last argument is its constant part times 255. With contrast 1.2 and
        // brightness 0 the offset is -25.5, and 127.5 * 1.2 - 25.5 is 127.5 again.
        mixed.convertTo(adjusted, -1, contrast, 255 * (contrast * (brightness - 0.5) + 0.5));
        // The empty size lets OpenCV work out the kernel from the radius, which is passed as
        // sigma.
        cv::GaussianBlur(adjusted, blurred, cv::Size(), p.sharpRadius, p.sharpRadius, cv::BORDER_REPLICATE);
        // Equals adjusted + intensity * (adjusted - blurred). With intensity 0.5, a pixel of 100
        // whose blur is 80 becomes 150 - 40 = 110, while flat areas stay as they are.
        cv::addWeighted(adjusted, 1 + p.sharpIntensity, blurred, -p.sharpIntensity, 0, out);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetLabel("2480x3508, " + threadLabel(threads));
    useThreads(kAllThreads);
}

// One frame of a corner drag: the photo, kept rendered at the view's size while the corner
// moves, shaded outside the quad.
void BM_DragMaskedPicture(benchmark::State& state)
{
    const int threads = int(state.range(0));
    useThreads(threads);
    // The scale is needed three times: for the preview, for the output size, and in maskedPreview,
    // because the quad stays in the photo's full-size coordinates.
    const double scale = ScanPageRenderer::previewScale(QSizeF(kPhotoSize), kViewSize);
    const FilterImage preview = ScanPageRenderer::previewPicture(FilterImage::fromPixelBuffer(photo()), scale);
    // Rounded up so that a partly covered last column or row still has a place: a width of 1066.7
    // gets 1067 pixels.
    PixelBufferRef out
        = PixelBuffer::create(int(std::ceil(kPhotoSize.width() * scale)), int(std::ceil(kPhotoSize.height() * scale)));
    int step = 0;
    for (auto _ : state) {
        // The corner moves a little each frame, as under the mouse.
        FilterQuad quad = kQuad;
        // The offset starts from kQuad every time, so the corner never drifts: it stays within 39
        // pixels to the right and 24 down (y counts upwards), and the pattern repeats after 200
        // frames.
        quad.topLeft += QPointF(step % 40, -(step % 25));
        ++step;
        // Built inside the timed loop, since a new quad needs a new mask on every frame of a real
        // drag.
        const FilterImage masked = ScanPageRenderer::maskedPreview(preview, quad, scale);
        masked.render(*out, masked.extent());
        benchmark::DoNotOptimize(out->baseAddress());
    }
    state.SetLabel(std::to_string(out->width()) + "x" + std::to_string(out->height()) + ", " + threadLabel(threads));
    useThreads(kAllThreads);
}

// One frame of a slider drag: the straightened page, kept rendered at the view's size while the
// sliders move, enhanced.
void BM_DragEnhancedPage(benchmark::State& state)
{
    const int threads = int(state.range(0));
    useThreads(threads);
    const FilterImage picture = FilterImage::fromPixelBuffer(photo());
    // Only the extent of the full-size page is used here, to find the scale at which it suits the
    // view.
    const QRectF full = ScanPageRenderer::straightenedPage(picture, kQuad).extent();
    const double scale = ScanPageRenderer::previewScale(full.size(), kViewSize);
    PixelBufferRef out
        = PixelBuffer::create(int(std::ceil(full.width() * scale)), int(std::ceil(full.height() * scale)));
    // Rendered once before the loop, so a frame pays for the enhancement and not for straightening
    // the photo again.
    const FilterImage kept = ScanPageRenderer::straightenedPage(picture, kQuad, scale).renderedImage();
    ImageEnhancement values = ImageEnhancement::preset(3);
    int step = 0;
    for (auto _ : state) {
        // Contrast runs from 10 to 29 and starts over, so successive frames differ as they do
        // under a moving slider; the other values stay those of preset 3.
        values.contrast = 10 + step++ % 20;
        const FilterImage shown = values.apply(kept, scale);
        shown.render(*out, shown.extent());
        benchmark::DoNotOptimize(out->baseAddress());
    }
    state.SetLabel(std::to_string(out->width()) + "x" + std::to_string(out->height()) + ", " + threadLabel(threads));
    useThreads(kAllThreads);
}

BENCHMARK(BM_Straighten)
    ->Arg(kAllThreads)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVWarpPerspective)
    ->Arg(kAllThreads)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
// Each Arg becomes part of the name, giving "BM_Preset3/1" and "BM_Preset3/0". printGoals looks up
// exactly these, so a changed argument or function name must be changed there too.
BENCHMARK(BM_Preset3)
    ->Arg(1)
    ->Arg(kAllThreads)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVPreset3Chain)
    ->Arg(1)
    ->Arg(kAllThreads)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragMaskedPicture)
    ->Arg(1)
    ->Arg(kAllThreads)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragEnhancedPage)
    ->Arg(1)
    ->Arg(kAllThreads)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void printGoals(const std::map<std::string, double>& ms)
{
    auto get = [&ms](const std::string& name) {
        // find leaves the map untouched, and a benchmark left out by a filter gives NAN, which
        // carries through the ratios and prints as nan instead of a believable number.
        const auto it = ms.find(name);
        return it == ms.end() ? NAN : it->second;
    };
    const double straight = get("BM_Straighten/0"), warp = get("BM_OpenCVWarpPerspective/0");
    const double preset1 = get("BM_Preset3/1"), presetAll = get("BM_Preset3/0");
    const double chain1 = get("BM_OpenCVPreset3Chain/1"), chainAll = get("BM_OpenCVPreset3Chain/0");
    std::printf("\nGoals (median ms; measured in this run)\n");
    std::printf("  straighten 4000x3000, all threads   %7.2f = %.2f x OpenCV warpPerspective %.2f   (goal <= 1.5x)\n",
        straight, straight / warp, warp);
    std::printf("  preset 3 on A4, 1 thread            %7.2f = %.2f x OpenCV chain %.2f   (goal <= 1.5x)\n", preset1,
        preset1 / chain1, chain1);
    std::printf("  preset 3 on A4, all threads         %7.2f = %.2f x OpenCV chain %.2f   (goal <= 1.5x)\n", presetAll,
        presetAll / chainAll, chainAll);
    std::printf("  drag re-render, masked picture      %7.2f (1 thread), %.2f (all)   (goal < 16)\n",
        get("BM_DragMaskedPicture/1"), get("BM_DragMaskedPicture/0"));
    std::printf("  drag re-render, enhanced page       %7.2f (1 thread), %.2f (all)   (goal < 16)\n",
        get("BM_DragEnhancedPage/1"), get("BM_DragEnhancedPage/0"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printGoals(reporter.ms);
    benchmark::Shutdown();
    return 0;
}
