// Motion-JPEG decode through the capture path against raw tjDecompress2 of the same frames, and
// the frame rate and CPU share of the demo camera while it produces its frames.
#include "Platform/Capture/VideoFrameDecoder.h"
#include "Platform/Capture/Virtual/DemoCamera.h"
#include "Platform/Capture/Virtual/DemoPagePainter.h"
#include "Platform/Codec/JpegEncoder.h"
#include "Platform/Media/HostClock.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <atomic>
#include <ctime>
#include <thread>
#include <turbojpeg.h>
#include <vector>

using namespace vistrel;

namespace {

// A demo page at the size, as a camera would send it.
const std::vector<std::uint8_t>& frameOfSize(int width, int height)
{
    // The cache is keyed by width alone, so a width must stand for one height; the registered
    // cases, 1920 × 1080 and 3840 × 2160, keep to that.
    static std::map<int, std::vector<std::uint8_t>> frames;
    // On the first request for a width, operator[] inserts an empty vector, and emptiness is the
    // sign that the page has still to be painted and encoded. Map entries don't move when others
    // are added, so the returned reference stays valid.
    std::vector<std::uint8_t>& jpeg = frames[width];
    if (jpeg.empty()) {
        DemoPagePainter painter(width, height);
        const QImage& image = painter.paintFrame(1234);
        JpegEncoder encoder;
        // The stride comes from the image rather than from width * 4, because QImage decides its
        // own row length.
        const auto encoded
            = encoder.encodeBgra(image.constBits(), width, height, std::size_t(image.bytesPerLine()), 85);
        jpeg.assign(encoded.begin(), encoded.end());
    }
    return jpeg;
}

// The JPEG and the decoder are made before the loop, so the timing covers decode() and the release
// of the buffer it returned, not painting or encoding.
void BM_DecodeThroughCapturePath(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const std::vector<std::uint8_t>& jpeg = frameOfSize(width, height);
    VideoFrameDecoder decoder;
    CapturedVideoFrame frame { MediaCode::kVideoCodecJPEG_OpenDML, width, height, 0, jpeg, MediaTime::zero() };
    for (auto _ : state) {
        PixelBufferRef buffer = decoder.decode(frame);
        if (!buffer)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(buffer);
    }
    state.SetItemsProcessed(state.iterations());
}

// The reference for the capture path: the same cached JPEG, with one TurboJPEG handle and one
// destination for the whole run. The capture path returns a buffer reference per frame, so the
// cost of obtaining buffers shows only there.
void BM_RawTjDecompress2(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const std::vector<std::uint8_t>& jpeg = frameOfSize(width, height);
    tjhandle handle = tjInitDecompress();
    // Rows are as long as PixelBuffer makes them for this width, so the raw decode writes the same
    // row layout.
    const std::size_t stride = PixelBuffer::bytesPerRowForWidth(width);
    std::vector<std::uint8_t> pixels(stride * std::size_t(height));
    for (auto _ : state) {
        int w = 0, h = 0, subsampling = 0, colorspace = 0;
        // The header is read in each iteration because the decode takes its width and height from
        // it, as with a frame of unknown size.
        tjDecompressHeader3(handle, jpeg.data(), jpeg.size(), &w, &h, &subsampling, &colorspace);
        if (tjDecompress2(handle, jpeg.data(), jpeg.size(), pixels.data(), w, int(stride), h, TJPF_BGRA, 0) != 0)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(handle);
    state.SetItemsProcessed(state.iterations());
}

// Counts the demo camera's frames and reads the producing thread's CPU time in its own callback.
class CountingClient final : public CaptureStreamClient {
public:
    void streamDidCaptureVideoFrame(const CapturedVideoFrame&) override
    {
        timespec cpu {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        // Tested before the increment below, so only the first frame sets the starting point.
        // After a single frame both readings are equal and the steady CPU time is 0.
        if (frames == 0)
            firstCpu_ns = std::int64_t(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
        lastCpu_ns = std::int64_t(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
        ++frames;
    }
    void streamDidCaptureAudio(
        std::vector<std::uint8_t>, std::int64_t, const FormatDescriptionRef&, const MediaTime&) override
    {
    }
    void streamDidFail(const Error&) override { }

    // Atomic because the producing thread writes these while the benchmark's thread owns the
    // client and reads them.
    std::atomic<std::int64_t> frames = 0;
    std::atomic<std::int64_t> firstCpu_ns = 0;
    std::atomic<std::int64_t> lastCpu_ns = 0;
};

// The argument is an index into the camera's formats().
void BM_DemoCameraProduction(benchmark::State& state)
{
    DemoCamera camera(CaptureDevice::Listing::Always);
    const CaptureDeviceFormatRef format = camera.formats()[std::size_t(state.range(0))];
    camera.lockForConfiguration();
    camera.setActiveFormat(format);
    camera.unlockForConfiguration();
    for (auto _ : state) {
        // Declared outside the inner block so that it outlives the stream, which holds callbacks
        // into it; the stream is gone before the counters are read.
        CountingClient client;
        const std::int64_t start_ns = HostClock::nanoseconds();
        {
            Error error;
            std::unique_ptr<CaptureStream> stream = camera.openStream(client, &error);
            std::this_thread::sleep_for(std::chrono::seconds(3));
        }
        // Opening and closing the stream count too, so fps comes out slightly low: 90 frames in
        // 3.05 s give 29.5.
        const double elapsed_s = double(HostClock::nanoseconds() - start_ns) / 1e9;
        state.SetIterationTime(elapsed_s);
        // The first frame's CPU includes painting the still page; the steady state is after it.
        const double steady_s = double(client.lastCpu_ns - client.firstCpu_ns) / 1e9;
        state.counters["fps"] = double(client.frames) / elapsed_s;
        state.counters["cpu_percent_of_core"] = 100.0 * steady_s / elapsed_s;
        state.counters["width"] = format->formatDescription()->dimensions().width;
    }
}

} // namespace

BENCHMARK(BM_DecodeThroughCapturePath)->Args({ 1920, 1080 })->Args({ 3840, 2160 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTjDecompress2)->Args({ 1920, 1080 })->Args({ 3840, 2160 })->Unit(benchmark::kMillisecond);
// Each iteration sleeps for three seconds and overwrites the counters, so one is enough.
BENCHMARK(BM_DemoCameraProduction)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
