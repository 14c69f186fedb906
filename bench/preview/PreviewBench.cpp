// Shows a 1920 × 1080 BGRA frame in a 1280 × 720 preview view, frame after frame (upload or
// scale, draw and present), on each drawing path, and reports the median time from a frame's
// arrival to its draw beside a plain memcpy of one frame, with the CPU copies of the frame seen
// on the way. Needs an X display (bench/run.sh provides Xvfb).

#include "CopyCounter.h"

#include "Platform/Media/PixelBufferPool.h"
#include "Preview/OVNOpenGLView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>

namespace vistrel {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A frame that differs per index, so that every upload carries new pixels.
PixelBufferRef makeFrame(PixelBufferPool& pool, int index)
{
    PixelBufferRef frame = pool.createPixelBuffer().buffer;
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* row = frame->row(y);
        for (int x = 0; x < kWidth; ++x) {
            row[4 * x + 0] = std::uint8_t(x + index * 40);
            row[4 * x + 1] = std::uint8_t(y);
            row[4 * x + 2] = std::uint8_t(index * 80);
            row[4 * x + 3] = 255;
        }
    }
    return frame;
}

void BM_MemcpyFrame(benchmark::State& state)
{
    std::vector<std::uint8_t> source(std::size_t(kWidth) * kHeight * 4, 7);
    std::vector<std::uint8_t> destination(source.size());
    std::vector<double> times_ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::memmove(destination.data(), source.data(), source.size());
        benchmark::ClobberMemory();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        times_ms.push_back(elapsed.count());
        state.SetIterationTime(elapsed.count() / 1000);
    }
    state.counters["median_ms"] = median(times_ms);
    state.SetBytesProcessed(std::int64_t(state.iterations() * source.size()));
}
BENCHMARK(BM_MemcpyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// One case per drawing path: 0 QPainter, 1 OpenGL.
void BM_PreviewFrame(benchmark::State& state)
{
    const ViewDrawing drawing = state.range(0) == 0 ? ViewDrawing::Painter : ViewDrawing::OpenGL;
    OVNOpenGLView view(nullptr, drawing);
    view.resize(1280, 720);
    view.show();
    int draws = 0;
    QObject::connect(&view, &OVNOpenGLView::frameDrawn, [&draws] { ++draws; });
    QElapsedTimer settle;
    settle.start();
    while ((draws == 0 || !view.windowHandle() || !view.windowHandle()->isExposed()) && settle.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (draws == 0) {
        state.SkipWithError("the view was never shown");
        return;
    }

    auto pool = PixelBufferPool::create({ kWidth, kHeight });
    std::vector<PixelBufferRef> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(makeFrame(*pool, i));
    const std::size_t frameBytes = frames[0]->dataSize();

    std::vector<double> times_ms;
    draws = 0;
    std::uint64_t allocations = 0;
    std::uint64_t copiedBytes = 0;
    std::size_t index = 0;
    for (auto _ : state) {
        const PixelBufferRef& frame = frames[index++ % frames.size()];
        bench::CopyCounter::watch(frame->baseAddress(), frameBytes);
        bench::CopyCounter::setLargeAllocationSize(frameBytes / 2);
        bench::CopyCounter::reset();
        bench::CopyCounter::setEnabled(true);
        const auto start = std::chrono::steady_clock::now();

        // As a live frame arrives: the view asks for a redraw and Qt draws, composes and presents
        // it on its own schedule; the frame is shown when the draw is reported.
        const int shown = draws + 1;
        view.setPixelBuffer(frame);
        while (draws < shown)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);

        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        bench::CopyCounter::setEnabled(false);
        allocations += bench::CopyCounter::largeAllocations();
        copiedBytes += bench::CopyCounter::bytesCopiedFromWatched();
        times_ms.push_back(elapsed.count());
        state.SetIterationTime(elapsed.count() / 1000);
    }
    const double iterations = double(state.iterations());
    state.counters["median_ms"] = median(times_ms);
    state.counters["draws_per_frame"] = double(draws) / iterations;
    // Frame-sized blocks allocated in the draw path (a converted or staged copy needs one).
    state.counters["frame_allocs"] = double(allocations) / iterations;
    // memcpy reads out of the frame's memory, in frames: the driver's texture upload may be one
    // of them; anything above 1 is an extra copy.
    state.counters["memcpy_frames"] = double(copiedBytes) / double(frameBytes) / iterations;
    state.SetLabel(drawing == ViewDrawing::Painter ? "QPainter" : "OpenGL");
}
BENCHMARK(BM_PreviewFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vistrel

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
