// Milliseconds per frame of the video renderer against references measured in the same run:
// memcpy of one output frame (the memory limit), the step-by-step filter chain, OpenCV's
// warpAffine doing the rotation alone, libyuv's bilinear 2× scale and the ffmpeg CLI doing
// rotate + eq on the same raw frames.
#include "Capture/VideoRenderer.h"

#include <benchmark/benchmark.h>
#include <libyuv/scale_argb.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

using namespace vistrel;

namespace {

// One renderer set-up, applied setter by setter in renderCase. The zoom centre comes last and has
// a default, so the entries of kCases that leave it out zoom on the middle.
struct Case {
    const char* name;
    int width, height;
    bool flippedH;
    double zoomScale, exposureValue, rotateDegree;
    QPointF zoomCentre { 0.5, 0.5 };
};

// The position in this table is the benchmarks' first argument, and printGoals asks for its rows
// by that number: 1 is the plain zoom, 2 all effects together. Add new cases at the end; inserting
// one earlier would put other timings under the printed goals without any error.
const Case kCases[] = {
    { "1080_none", 1920, 1080, false, 0, 0, 0 },
    { "1080_zoom", 1920, 1080, false, 1.0 / 3, 0, 0 },
    { "1080_zoom_exposure_flip_rot30", 1920, 1080, true, 1.0 / 3, 0.7, 30 },
    { "2592_fit", 2592, 1944, false, 0, 0, 0 },
    { "3840_fit", 3840, 2160, false, 0, 0, 0 },
    { "1080_zoom_panned", 1920, 1080, false, 1.0 / 3, 0, 0, { 0.3, 0.7 } },
};
constexpr int kCaseCount = int(std::size(kCases));
// Also the last part of a benchmark's name, as in BM_Renderer/2/0, which printGoals looks up.
constexpr int kAllThreads = 0;

// Draws a checkerboard of 24-pixel squares with gradients inside them. At (0, 0) the sum 0 + 0 is
// even, so blue is 40; at (24, 0) it is 1, so blue is 200. Green swings between 28 and 228, so no
// channel leaves the range of a byte. Each row's address is asked for anew, so the rows need not
// be contiguous.
PixelBufferRef makeFrame(int width, int height)
{
    PixelBufferRef buffer = PixelBuffer::create(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* px = buffer->row(y);
        for (int x = 0; x < width; ++x, px += 4) {
            const bool dark = ((x / 24) + (y / 24)) % 2 == 0;
            px[0] = std::uint8_t(dark ? 40 + x % 50 : 200 - y % 60);
            px[1] = std::uint8_t(128 + 100 * std::sin(x / 40.0));
            px[2] = std::uint8_t(dark ? 60 : 220);
            px[3] = 255;
        }
    }
    return buffer;
}

// Makes each size once and keeps it for the whole run. The benchmarks call this before their timed
// loops, so drawing the picture is not measured. The returned reference stays valid when other
// sizes are added, since a std::map does not move its elements.
const PixelBufferRef& frameFor(int width, int height)
{
    static std::map<std::pair<int, int>, PixelBufferRef> frames;
    PixelBufferRef& frame = frames[{ width, height }];
    // The lookup above inserts an empty reference for a size not seen before, which is what marks
    // it as still to be drawn.
    if (!frame)
        frame = makeFrame(width, height);
    return frame;
}

void useThreads(int threads)
{
    FilterImage::setMaximumThreadCount(threads);
}

std::string threadLabel(int threads)
{
    return threads == 1 ? "1 thread" : "all threads";
}

// Body shared by both render paths, so that they differ in nothing but the path. Arguments are the
// index into kCases and the thread count; the renderer and the input image are set up once,
// outside the timing.
void renderCase(benchmark::State& state, VideoRenderer::RenderPath path)
{
    const Case& c = kCases[state.range(0)];
    const int threads = int(state.range(1));
    useThreads(threads);
    VideoRenderer renderer;
    renderer.setRenderPath(path);
    renderer.setThreadCount(threads);
    renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(c.width, c.height, 6);
    renderer.setFlippedH(c.flippedH);
    renderer.setZoomScale(c.zoomScale);
    renderer.setExposureValue(c.exposureValue);
    renderer.setRotateDegree(c.rotateDegree);
    renderer.setZoomCentre(c.zoomCentre);
    const FilterImage frame = FilterImage::fromPixelBuffer(frameFor(c.width, c.height));
    // The output's reference is dropped at the end of each pass, so letting go of the buffer is
    // part of the measured time.
    for (auto _ : state) {
        PixelBufferRef out = renderer.copyRenderedPixelBufferWithCIImage(frame);
        benchmark::DoNotOptimize(out->baseAddress());
    }
    state.SetLabel(std::string(c.name) + ", " + threadLabel(threads));
    // The limit is not tied to this renderer, so it is put back for the benchmarks that follow.
    useThreads(kAllThreads);
}

void BM_Renderer(benchmark::State& state)
{
    renderCase(state, VideoRenderer::RenderPath::Composed);
}

void BM_StepByStepChain(benchmark::State& state)
{
    renderCase(state, VideoRenderer::RenderPath::StepByStep);
}

void BM_MemcpyOutputFrame(benchmark::State& state)
{
    const PixelBufferRef from = frameFor(1920, 1080);
    const PixelBufferRef to = PixelBuffer::create(1920, 1080);
    for (auto _ : state) {
        // Takes the source's size for both buffers, which holds because both were created as 1920
        // × 1080.
        std::memcpy(to->baseAddress(), from->baseAddress(), from->dataSize());
        benchmark::ClobberMemory();
    }
    state.SetLabel("1920x1080 BGRA");
}

void BM_OpenCVWarpAffineRotation(benchmark::State& state)
{
    const int threads = int(state.range(0));
    // OpenCV reads 0 as "run sequentially" and a negative number as its default, so kAllThreads
    // has to be translated to -1.
    cv::setNumThreads(threads == kAllThreads ? -1 : threads);
    const PixelBufferRef from = frameFor(1920, 1080);
    // Wraps the frame's pixels without copying them, so the buffer must outlive this matrix.
    const cv::Mat source(1080, 1920, CV_8UC4, from->baseAddress(), from->bytesPerRow());
    cv::Mat out(1080, 1920, CV_8UC4);
    // At a scale of 0.57 the turned picture just fits the output's height: 1920 · sin 30° + 1080 ·
    // cos 30° is about 1895, and 0.57 of that is about 1080.
    const cv::Mat rotation = cv::getRotationMatrix2D(cv::Point2f(960, 540), 30, 0.57);
    for (auto _ : state) {
        cv::warpAffine(
            source, out, rotation, out.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0, 0, 0, 255));
        benchmark::DoNotOptimize(out.data);
    }
    cv::setNumThreads(-1);
    state.SetLabel("30° bilinear, " + threadLabel(threads));
}

void BM_LibyuvScale2x(benchmark::State& state)
{
    const PixelBufferRef from = frameFor(1920, 1080);
    const PixelBufferRef to = PixelBuffer::create(1920, 1080);
    // The centre 960 × 540 of the frame up to 1920 × 1080: what a 2× zoom does.
    const std::uint8_t* centre = from->row(270) + 480 * 4;
    for (auto _ : state) {
        // The block starts at column (1920 - 960) / 2 = 480 and row (1080 - 540) / 2 = 270. The
        // source stride stays that of the whole frame, so each step down lands in the same column
        // of the next row.
        libyuv::ARGBScale(centre, int(from->bytesPerRow()), 960, 540, to->baseAddress(), int(to->bytesPerRow()), 1920,
            1080, libyuv::kFilterBilinear);
        benchmark::ClobberMemory();
    }
    state.SetLabel("bilinear 2x, 1 thread");
}

// ffmpeg reading the same raw frames, rotating by 30° and adjusting with eq, discarding the
// output; the time per frame over a whole run, start-up included.
void BM_FfmpegRotateEq(benchmark::State& state)
{
    // Spreads ffmpeg's start-up over 60 frames; the raw file takes 60 × 1920 × 1080 × 4 bytes,
    // about 498 MB of temporary space.
    constexpr int kFrames = 60;
    const int threads = int(state.range(0));
    // The process id keeps two benchmark runs at the same time out of each other's files.
    const QString folder
        = QDir::temp().filePath(QStringLiteral("vistrel-bench-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    const std::string raw = (folder + QStringLiteral("/frames.bgra")).toStdString();
    {
        // The enclosing block closes the file, and so flushes it, before ffmpeg opens it. Rows are
        // written one by one without any padding, as rawvideo expects tightly packed pixels.
        const PixelBufferRef frame = frameFor(1920, 1080);
        std::ofstream file(raw, std::ios::binary);
        for (int i = 0; i < kFrames; ++i)
            for (int y = 0; y < 1080; ++y)
                file.write(reinterpret_cast<const char*>(frame->row(y)), 1920 * 4);
    }
    // Inserted both before the input and before the output, because ffmpeg applies -threads to the
    // file that follows it: once for decoding, once for encoding. With kAllThreads it is empty and
    // ffmpeg chooses for itself.
    const std::string threadArgs = threads == 1 ? "-threads 1 -filter_threads 1 " : "";
    const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error " + threadArgs
        + "-f rawvideo -pix_fmt bgra -s 1920x1080 -i '" + raw
        + "' -vf 'rotate=PI/6:c=black,eq=brightness=0.1:gamma=1.3' " + threadArgs + "-f null -";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("ffmpeg failed");
            // Leaves the loop rather than the function, so the raw frames are still deleted below.
            break;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // Seconds for one frame, not for the run: a run of 3 s is reported as 3 / 60 = 50 ms.
        state.SetIterationTime(elapsed.count() / kFrames);
    }
    std::remove(raw.c_str());
    QDir(folder).removeRecursively();
    state.SetLabel("rotate=PI/6,eq per frame, " + threadLabel(threads));
}

// Registers each case with one thread and with all, giving names such as BM_Renderer/2/1 for case
// 2 on one thread.
void caseArguments(benchmark::internal::Benchmark* b)
{
    for (int c = 0; c < kCaseCount; ++c)
        for (int threads : { 1, kAllThreads })
            b->Args({ c, threads });
}

// The goals compare these, so they are repeated and counted by their medians.
constexpr int kRepetitions = 5;
BENCHMARK(BM_MemcpyOutputFrame)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Renderer)->Apply(caseArguments)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepByStepChain)->Apply(caseArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVWarpAffineRotation)->Arg(1)->Arg(kAllThreads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibyuvScale2x)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
// The iteration count and the manual timing become part of the name, and printGoals looks for
// "/iterations:3/manual_time"; change them in both places.
BENCHMARK(BM_FfmpegRotateEq)->Arg(1)->Arg(kAllThreads)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Collects each run's time per iteration to print the goals after the table.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    // Prints the usual table first, then files each time in ms under the benchmark's name. The
    // single runs of a repeated benchmark are passed over, so they cannot replace its median.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // A repeated benchmark counts by its median, which a busy machine disturbs least.
        for (const Run& run : runs) {
            // The time comes in the unit the benchmark was registered with. Those in milliseconds
            // are kept as they are; any other is taken for nanoseconds.
            const double time = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1.0 : 1e-6);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // A copy without the repetition count, so that a median is found under the same
                // plain name as a benchmark run once.
                benchmark::BenchmarkName name = run.run_name;
                name.repetitions.clear();
                ms[name.str()] = time;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && run.repetitions <= 1)
                ms[run.benchmark_name()] = time;
        }
    }
    std::map<std::string, double> ms;
};

// Set in main; dropSlowFrameLines passes on to it whatever it does not drop.
QtMessageHandler qDefaultMessageHandler = nullptr;

// Shows figures next to their goals without judging them or changing the exit code.
void printGoals(const std::map<std::string, double>& ms)
{
    // A benchmark that did not run, for example because of a filter on the command line, yields
    // NAN. It carries through the ratios and is printed as such, where a 0 would look like a
    // measurement.
    auto get = [&ms](const std::string& name) {
        const auto it = ms.find(name);
        return it == ms.end() ? NAN : it->second;
    };
    auto renderer
        = [&](int c, int threads) { return get("BM_Renderer/" + std::to_string(c) + "/" + std::to_string(threads)); };
    auto chain = [&](int c, int threads) {
        return get("BM_StepByStepChain/" + std::to_string(c) + "/" + std::to_string(threads));
    };
    const double memcpyMs = get("BM_MemcpyOutputFrame");
    const double libyuvMs = get("BM_LibyuvScale2x");
    const double ffmpeg1 = get("BM_FfmpegRotateEq/1/iterations:3/manual_time"),
                 ffmpegAll = get("BM_FfmpegRotateEq/0/iterations:3/manual_time");
    std::printf("\nGoals (ms per frame; measured in this run)\n");
    std::printf("  memcpy of one 1920x1080 frame           %7.2f\n", memcpyMs);
    std::printf("  no effect, all threads                  %7.2f = %.2f x memcpy   (goal <= 1.5x)\n", renderer(0, 0),
        renderer(0, 0) / memcpyMs);
    std::printf("  zoom only, 1 thread                     %7.2f = %.2f x libyuv 2x scale %.2f   (goal <= 1.2x)\n",
        renderer(1, 1), renderer(1, 1) / libyuvMs, libyuvMs);
    std::printf("  zoom+exposure+flip+30deg, 1 thread      %7.2f   (goal <= 12)\n", renderer(2, 1));
    std::printf("  zoom+exposure+flip+30deg, all threads   %7.2f = %.2f x memcpy   (goal <= 4x)\n", renderer(2, 0),
        renderer(2, 0) / memcpyMs);
    // Speed-ups divide the other's time by the renderer's: 30 ms against 10 ms prints 3.0x.
    std::printf("  step-by-step chain, same effects        %7.2f (1 thread), %.2f (all) -> renderer %.1fx / %.1fx "
                "faster (goal >= 3x)\n",
        chain(2, 1), chain(2, 0), chain(2, 1) / renderer(2, 1), chain(2, 0) / renderer(2, 0));
    std::printf("  ffmpeg rotate+eq                        %7.2f (1 thread), %.2f (all) -> renderer %.1fx / %.1fx "
                "faster (goal > 1x)\n",
        ffmpeg1, ffmpegAll, ffmpeg1 / renderer(2, 1), ffmpegAll / renderer(2, 0));
    std::printf("  OpenCV warpAffine rotation alone        %7.2f (1 thread), %.2f (all)\n",
        get("BM_OpenCVWarpAffineRotation/1"), get("BM_OpenCVWarpAffineRotation/0"));
    std::printf(
        "  2592x1944 fitted                        %7.2f (1 thread), %.2f (all)\n", renderer(3, 1), renderer(3, 0));
    std::printf(
        "  3840x2160 fitted                        %7.2f (1 thread), %.2f (all)\n", renderer(4, 1), renderer(4, 0));
    std::printf("  zoom panned off the centre, 1 thread    %7.2f (centred %.2f)\n", renderer(5, 1), renderer(1, 1));
}

} // namespace

// The renderer logs every frame slower than 15 ms; the chain's frames would flood the table.
void dropSlowFrameLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Goes by the start of the text alone, so such a line is dropped whatever its severity.
    if (!message.startsWith(QLatin1String("renderPixelBuffer")))
        qDefaultMessageHandler(type, context, message);
}

// The message filter is installed before the benchmarks run, and the goals are printed once the
// reporter has collected all the times.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qDefaultMessageHandler = qInstallMessageHandler(dropSlowFrameLines);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printGoals(reporter.ms);
    benchmark::Shutdown();
    return 0;
}
