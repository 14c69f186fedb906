// The whole capture pipeline on the demo camera at 1920 × 1080, 30 fps, with no effect on: the
// time from a frame's presentation time to the client's preview call (median, 99th percentile
// and worst over 600 frames) and the CPU time per frame. The reference is the same camera
// into a bare capture session whose data output does nothing with the frames (the camera's
// own painting and MJPEG decode), so the difference is what the pipeline adds.
#include "Capture/CapturePipeline.h"

#include "Platform/Capture/CaptureDeviceInput.h"
#include "Platform/Capture/CaptureVideoDataOutput.h"
#include "Platform/Capture/Virtual/VirtualBackend.h"
#include "Platform/Dispatch/MainQueue.h"
#include "Platform/Media/HostClock.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

using namespace vistrel;

namespace {

// Both the camera reference and the pipeline run skip this many frames, so start-up costs stay out
// of either figure.
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 600;

// CPU time of all threads in the process, so the camera's painting and decoding are included
// wherever they run.
double processCpuSeconds()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

// Sleeps until an event arrives and tests done() only between rounds of events. The condition must
// therefore be changed by something that the main loop itself delivers, as the client's callbacks
// are.
void turnMainLoopUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Built on first use and shared by the device lookup and the pipeline's services, so the camera
// handed to the pipeline comes from the pipeline's own registry.
CaptureDeviceRegistry& demoRegistry()
{
    static const std::unique_ptr<CaptureDeviceRegistry> registry = [] {
        std::vector<std::unique_ptr<CaptureBackend>> backends;
        VirtualBackend::Configuration configuration;
        configuration.demoCameraAlways = true;
        backends.push_back(std::make_unique<VirtualBackend>(configuration));
        return std::make_unique<CaptureDeviceRegistry>(std::move(backends));
    }();
    return *registry;
}

// Returns the first format of that size, or null if there is none, which the benchmark takes as a
// reason to skip.
CaptureDeviceFormatRef format1080p(const CaptureDevice& camera)
{
    for (const CaptureDeviceFormatRef& format : camera.formats()) {
        if (format->formatDescription()->dimensions() == FormatDescription::Dimensions { 1920, 1080 })
            return format;
    }
    return nullptr;
}

// The pipeline gets the main queue for its callbacks and the benchmark waits by turning the main
// loop, so these fields need no locking.
class LatencyClient final : public CapturePipelineDelegate {
public:
    void capturePipelineSessionNotification(CapturePipeline*, const CaptureSessionNotification&) override { }
    void capturePipelineDidStopRunningWithError(CapturePipeline*, const std::optional<Error>&) override
    {
        // Set whether or not an error is given: after any early stop the wait for 600 frames would
        // not end otherwise.
        failed = true;
    }
    void capturePipelinePreviewPixelBufferReadyForDisplayEffectRect(
        CapturePipeline* pipeline, const PixelBufferRef&, const QRectF&) override
    {
        // Presentation times must be on the host clock for this to mean anything: a frame stamped
        // 10.000 s and previewed at 10.012 s counts as 12 ms.
        const double latency_ms = (HostClock::now() - pipeline->previewPresentationTime()).seconds() * 1000;
        // The increment comes first in the condition, so it runs for every preview. Previews 1 to
        // 30 are dropped, 31 to 630 are measured, and later ones, which can arrive until the
        // pipeline stops, change nothing.
        if (++previews > kWarmUpFrames && latencies_ms.size() < kMeasuredFrames) {
            if (latencies_ms.empty()) {
                cpuStart = processCpuSeconds();
                wallStart = std::chrono::steady_clock::now();
            }
            latencies_ms.push_back(latency_ms);
            // Reached once, since the size test above bars further entries; the end readings thus
            // belong to the last measured preview.
            if (latencies_ms.size() == kMeasuredFrames) {
                cpuEnd = processCpuSeconds();
                wallEnd = std::chrono::steady_clock::now();
            }
        }
    }
    void capturePipelineSnapImageReady(CapturePipeline*, const QImage&) override { }
    void capturePipelineRecordingDidStart(CapturePipeline*) override { }
    void capturePipelineRecordingDidFailWithError(CapturePipeline*, const Error&) override { }
    void capturePipelineRecordingDidStop(CapturePipeline*) override { }

    int previews = 0;
    bool failed = false;
    std::vector<double> latencies_ms;
    double cpuStart = 0;
    double cpuEnd = 0;
    std::chrono::steady_clock::time_point wallStart;
    std::chrono::steady_clock::time_point wallEnd;
};

class DiscardingDelegate final : public CaptureDataOutputSampleBufferDelegate {
public:
    void captureOutputDidOutputSampleBufferFromConnection(
        CaptureOutput&, const SampleBufferRef& sample, CaptureConnection&) override
    {
        benchmark::DoNotOptimize(sample->imageBuffer());
        ++frames;
    }
    // Written on the delegate's queue and polled from the benchmark's thread.
    std::atomic<int> frames = 0;
};

// CPU seconds per frame of the camera alone.
double cameraCpuPerFrame(const CaptureDeviceRef& camera)
{
    CaptureSession session;
    session.addInput(CaptureDeviceInput::deviceInputWithDevice(camera));
    auto output = CaptureVideoDataOutput::create();
    DiscardingDelegate delegate;
    auto queue = DispatchQueue::create("bench.discard");
    output->setSampleBufferDelegateQueue(&delegate, queue);
    session.addOutput(output);
    session.startRunning();
    // Sleeping between polls keeps the waiting thread's own share of the process CPU time small.
    while (delegate.frames < kWarmUpFrames)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int startFrames = delegate.frames;
    const double cpuStart = processCpuSeconds();
    while (delegate.frames - startFrames < kMeasuredFrames)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double cpu = processCpuSeconds() - cpuStart;
    // Polling every 5 ms can overshoot the target, so the division uses the frames really seen:
    // 3.005 s over 601 frames is 5 ms each.
    const int frames = delegate.frames - startFrames;
    session.stopRunning();
    // Detaching on the delegate's own queue lets callbacks already queued there finish first. The
    // delegate is a local destroyed before the output and the session, so nothing may call it
    // after this.
    queue->sync([&] { output->setSampleBufferDelegateQueue(nullptr, nullptr); });
    return cpu / frames;
}

// Sorts its own copy, leaving the caller's order alone. With 600 values, 0.5 picks index 300 and
// 0.99 index 594, while 1.0 gives 600 and is clamped to 599, the maximum. The values must not be
// empty, or size() - 1 would wrap around.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, static_cast<std::size_t>(fraction * double(values.size())));
    return values[index];
}

void BM_PipelineDemoCamera1080p(benchmark::State& state)
{
    const std::vector<CaptureDeviceRef> cameras = demoRegistry().devicesWithMediaType(MediaType::Video);
    if (cameras.empty() || !format1080p(*cameras.front())) {
        state.SkipWithError("no demo camera");
        return;
    }
    const CaptureDeviceRef camera = cameras.front();
    for (auto _ : state) {
        // Measured to the end before the pipeline starts: process CPU time cannot tell two users
        // of the camera apart.
        const double cameraCpu_s = cameraCpuPerFrame(camera);

        // Declared before the pipeline, which keeps a pointer to it, so that it is destroyed after
        // it.
        LatencyClient client;
        CapturePipelineServices services;
        services.deviceRegistry = &demoRegistry();
        // The main queue is a shared object that nobody here owns, so the deleter does nothing.
        CapturePipeline pipeline(&client, std::shared_ptr<Queue>(&MainQueue::shared(), [](Queue*) {}), services);
        CaptureOptions options;
        options.videoDevice = camera;
        options.avfVideoFormat = format1080p(*camera);
        options.minFrameDuration = MediaTime::make(1, 30);
        pipeline.startRunning(options);
        turnMainLoopUntil([&] { return client.failed || client.latencies_ms.size() >= kMeasuredFrames; });
        pipeline.stopRunning();
        // Must precede the figures below: after an early stop there may be no latencies and the
        // end times may be unset.
        if (client.failed) {
            state.SkipWithError("the pipeline stopped");
            return;
        }

        const double wall_s = std::chrono::duration<double>(client.wallEnd - client.wallStart).count();
        const double pipelineCpu_s = (client.cpuEnd - client.cpuStart) / kMeasuredFrames;
        // Only the measured stretch is reported as the iteration's time, without warm-up or the
        // camera reference.
        state.SetIterationTime(wall_s);
        state.counters["median_ms"] = percentile(client.latencies_ms, 0.5);
        state.counters["p99_ms"] = percentile(client.latencies_ms, 0.99);
        state.counters["max_ms"] = percentile(client.latencies_ms, 1.0);
        state.counters["previews_per_s"] = kMeasuredFrames / wall_s;
        state.counters["cpu_ms_per_frame"] = pipelineCpu_s * 1000;
        state.counters["camera_cpu_ms_per_frame"] = cameraCpu_s * 1000;
        // Share of one core at 30 frames per second, without the camera's own work.
        state.counters["pipeline_core_pct"] = (pipelineCpu_s - cameraCpu_s) * 30 * 100;
    }
}

} // namespace

// At 30 fps the 630 frames take about 21 s, once for the camera alone and once for the pipeline,
// hence a single iteration.
BENCHMARK(BM_PipelineDemoCamera1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
