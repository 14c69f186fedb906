// The UVC frame path at 1920 × 1080: a frame of libuvc's streaming thread decoded into a filter
// image and handed to the delegate on the callback queue, beside the bare TurboJPEG decode of
// the same frame and a memcpy of one BGRA frame as references.
#include "UVC/UVCVideoDevice.h"

#include "Platform/Codec/JpegDecoder.h"
#include "Platform/Codec/JpegEncoder.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "fakes/Uvc/FakeUVCLibrary.h"

#include <benchmark/benchmark.h>
#include <cstring>

using namespace vistrel;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::uint32_t kCameraId = 0x04FC6330;
constexpr int kFramesPerRun = 30;

// A page-like frame: a gradient with dark bars, encoded as a camera's MJPEG frame.
const std::vector<std::uint8_t>& cameraFrame()
{
    static const std::vector<std::uint8_t> frame = [] {
        std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = &pixels[(std::size_t(y) * kWidth + x) * 4];
                const bool bar = (y / 24) % 3 == 0 && x > 200 && x < 1700;
                p[0] = bar ? 40 : static_cast<std::uint8_t>(200 + x % 40);
                p[1] = bar ? 30 : static_cast<std::uint8_t>(210 + y % 30);
                p[2] = bar ? 30 : 225;
                p[3] = 255;
            }
        }
        JpegEncoder encoder;
        const auto jpeg = encoder.encodeBgra(pixels.data(), kWidth, kHeight, std::size_t(kWidth) * 4, 85);
        return std::vector<std::uint8_t>(jpeg.begin(), jpeg.end());
    }();
    return frame;
}

class CountingDelegate final : public UVCVideoDeviceDelegate {
public:
    void uvcDeviceDidOutputImageTimeStamp(UVCVideoDevice*, const FilterImage& image, const MediaTime&) override
    {
        benchmark::DoNotOptimize(image.extent());
        ++frames;
    }

    // Written on the callback queue, read after a sync with it.
    std::int64_t frames = 0;
};

void BM_UVCFramePath(benchmark::State& state)
{
    test::FakeUVCLibrary library;
    test::FakeUVCLibrary::Camera camera;
    camera.deviceID = kCameraId;
    camera.descriptors = UVCDeviceDescriptors {};
    camera.frames.assign(kFramesPerRun, cameraFrame());
    library.addCamera(camera);
    const auto queue = DispatchQueue::create("capturepipeline.video");
    CountingDelegate delegate;
    UVCVideoDevice device(&delegate, queue, library);
    device.setDeviceID(kCameraId);
    for (auto _ : state) {
        device.startStream();
        library.waitUntilFramesDelivered();
        queue->sync([] {});
        device.stopStream();
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerRun);
    // Frames beyond the in-flight bound are dropped; on a machine that keeps up this is 1.
    state.counters["delivered"]
        = static_cast<double>(delegate.frames) / static_cast<double>(state.iterations() * kFramesPerRun);
}

void BM_JpegDecodeOnly(benchmark::State& state)
{
    JpegDecoder decoder;
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRun; ++i) {
            decoder.decodeBgra(cameraFrame(), pixels.data(), kWidth, kHeight, std::size_t(kWidth) * 4);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerRun);
}

void BM_MemcpyFrame(benchmark::State& state)
{
    std::vector<std::uint8_t> from(std::size_t(kWidth) * kHeight * 4, 7);
    std::vector<std::uint8_t> to(from.size());
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRun; ++i) {
            std::memcpy(to.data(), from.data(), from.size());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerRun);
}

} // namespace

BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegDecodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UVCFramePath)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
