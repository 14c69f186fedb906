// Encodes 300 frames of 1920 × 1080 BGRA at the highest recording quality (16588800 bit/s, a
// key frame every 12) through the movie writer, and the same frames through the ffmpeg CLI with
// the same x264 preset, options and thread count, both pinned to two CPUs (the first two that
// taskset allows) as on a two-core laptop. Reports frames per second, CPU milliseconds per
// frame, the bit rate reached and the writer's speed relative to the CLI, and whether each goal
// holds; the CLI also runs the neighbouring presets for comparison.
#include "Platform/Media/PixelBuffer.h"
#include "Platform/Media/SampleBuffer.h"
#include "Platform/Writer/AssetWriter.h"
#include "Platform/Writer/AssetWriterInput.h"
#include "Platform/Writer/OutputSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sched.h>
#include <string_view>
#include <sys/resource.h>
#include <thread>

using namespace vistrel;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 300;
constexpr int kDistinctFrames = 30;
constexpr std::int64_t kBitRate = 16588800;
constexpr int kKeyFrameInterval = 12;
constexpr int kCpus = 2;
constexpr double kFrameRate = 30;
// What a recording must hold to: a 30 fps camera on a two-core laptop, where decode, render,
// encode and display of a frame share about 50 ms of CPU.
constexpr double kMinFps = kFrameRate;
constexpr double kMaxCpuMsPerFrame = 20;
// The CPU goal was set on a machine that ran x264 veryfast at these settings at 12 frames a
// second on one thread. This machine's speed varies with the load on its host, so the CPU per
// frame is also given scaled to that machine by the same CLI run here.
constexpr double kReferenceVeryfastFps = 12;
constexpr int kMaxEncoderThreads = 2;
constexpr double kMinSpeedVsCli = 0.9;
constexpr double kBitRateTolerance = 0.15;

struct Result {
    double seconds = 0;
    double cpuSeconds = 0;
    qint64 bytes = 0;

    double fps() const { return kFrames / seconds; }
    double cpuMsPerFrame() const { return 1000 * cpuSeconds / kFrames; }
    // The movie's size over its length: the track's bit rate plus a little container overhead.
    double bitRate() const { return 8.0 * double(bytes) / (kFrames / kFrameRate); }
};

Result g_writer;
Result g_cli;
Result g_cliVeryfast;

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A second of a document camera's picture: a page of fine print that stays put, a hand-sized
// block that moves across it, and sensor noise of a few levels that changes every frame.
const std::vector<PixelBufferRef>& frames()
{
    static const std::vector<PixelBufferRef> pictures = [] {
        std::vector<PixelBufferRef> made;
        unsigned seed = 12345;
        const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int index = 0; index < kDistinctFrames; ++index) {
            PixelBufferRef picture = PixelBuffer::create(kWidth, kHeight);
            const int blockX = 200 + index * 40;
            for (int y = 0; y < kHeight; ++y) {
                std::uint8_t* row = picture->row(y);
                for (int x = 0; x < kWidth; ++x) {
                    // Lines of "text": dark strokes in a fixed pseudo-random pattern on paper.
                    const bool textLine = (y % 28) > 8 && (y % 28) < 22 && x > 120 && x < 1800;
                    const bool stroke = textLine && (((x * 2654435761u) ^ (y / 3 * 40503u)) >> 27) < 9;
                    int value = stroke ? 40 : 235 - y / 40;
                    if (x >= blockX && x < blockX + 360 && y >= 500 && y < 820)
                        value = 150 + ((x + y) & 31);
                    value += int(next() % 7) - 3;
                    const auto level = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
                    row[4 * x + 0] = level;
                    row[4 * x + 1] = level;
                    row[4 * x + 2] = static_cast<std::uint8_t>(std::min(255, level + 6));
                    row[4 * x + 3] = 255;
                }
            }
            made.push_back(picture);
        }
        return made;
    }();
    return pictures;
}

// The first two of the CPUs the process may use (taskset picks which).
void pinToCpus()
{
    cpu_set_t allowed, set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < kCpus; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &set);
            ++taken;
        }
    sched_setaffinity(0, sizeof set, &set);
}

void BM_WriterH264(benchmark::State& state)
{
    const auto& pictures = frames();
    QTemporaryDir folder;
    for (auto _ : state) {
        const QString path = QDir(folder.path()).filePath("bench.mov");
        QFile::remove(path);
        const QVariantMap settings { { kVideoCodecKey, "avc1" }, { kVideoWidthKey, kWidth },
            { kVideoHeightKey, kHeight },
            { kVideoCompressionPropertiesKey,
                QVariantMap { { kVideoAverageBitRateKey, qlonglong(kBitRate) },
                    { kVideoMaxKeyFrameIntervalKey, kKeyFrameInterval } } } };
        const FormatDescriptionRef format = FormatDescription::createForImageBuffer(*pictures.front());
        const double cpuStart = cpuSeconds(RUSAGE_SELF);
        const auto start = std::chrono::steady_clock::now();
        std::optional<Error> error;
        auto writer = AssetWriter::create(QUrl::fromLocalFile(path), AssetWriterFileType::QuickTimeMovie, error);
        auto input = AssetWriterInput::create(MediaType::Video, settings, format);
        writer->addInput(input);
        if (!writer->startWriting()) {
            state.SkipWithError("startWriting failed");
            return;
        }
        writer->startSessionAtSourceTime(MediaTime::make(0, 30));
        for (int i = 0; i < kFrames; ++i) {
            // Throughput, not real time: wait for room instead of dropping. A millisecond is
            // far less than a frame's encoding, so the queue never runs dry.
            while (!input->isReadyForMoreMediaData())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            input->appendSampleBuffer(SampleBuffer::createForImageBuffer(pictures[i % kDistinctFrames], format,
                { MediaTime::invalid(), MediaTime::make(i, 30), MediaTime::invalid() }));
        }
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        writer->finishWritingWithCompletionHandler([&] {
            std::lock_guard guard(lock);
            finished = true;
            done.notify_all();
        });
        std::unique_lock guard(lock);
        done.wait(guard, [&] { return finished; });
        g_writer.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        g_writer.cpuSeconds = cpuSeconds(RUSAGE_SELF) - cpuStart;
        g_writer.bytes = QFileInfo(path).size();
        if (writer->status() != AssetWriterStatus::Completed)
            state.SkipWithError("writing failed");
    }
    state.counters["fps"] = g_writer.fps();
    state.counters["cpu_ms_per_frame"] = g_writer.cpuMsPerFrame();
}

const char* const kCliPresets[] = { VideoOutputSettings::kEncoderPreset, "superfast", "veryfast" };

// The same frames and x264 settings through the ffmpeg CLI; range(0) picks the preset.
void BM_FfmpegCli(benchmark::State& state)
{
    const auto& pictures = frames();
    QTemporaryDir folder;
    const char* preset = kCliPresets[state.range(0)];
    state.SetLabel(preset);
    const QString path = QDir(folder.path()).filePath("cli.mov");
    const std::string command
        = "ffmpeg -v error -y -f rawvideo -pix_fmt bgra -s 1920x1080 -r 30 -i - -c:v libx264 -preset "
        + std::string(preset) + " -x264-params " + VideoOutputSettings::kEncoderOptions + " -threads "
        + std::to_string(VideoOutputSettings::kEncoderThreads) + " -b:v " + std::to_string(kBitRate) + " -g "
        + std::to_string(kKeyFrameInterval) + " -pix_fmt yuv420p -f mov " + path.toStdString();
    Result result;
    for (auto _ : state) {
        const double cpuStart = cpuSeconds(RUSAGE_CHILDREN);
        const auto start = std::chrono::steady_clock::now();
        FILE* pipe = popen(command.c_str(), "w");
        if (!pipe) {
            state.SkipWithError("cannot run ffmpeg");
            return;
        }
        for (int i = 0; i < kFrames; ++i) {
            const PixelBuffer& picture = *pictures[i % kDistinctFrames];
            for (int y = 0; y < kHeight; ++y)
                std::fwrite(picture.row(y), 4, kWidth, pipe);
        }
        if (pclose(pipe) != 0)
            state.SkipWithError("ffmpeg failed");
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.cpuSeconds = cpuSeconds(RUSAGE_CHILDREN) - cpuStart;
        result.bytes = QFileInfo(path).size();
    }
    if (state.range(0) == 0)
        g_cli = result;
    if (std::string_view(preset) == "veryfast")
        g_cliVeryfast = result;
    state.counters["fps"] = result.fps();
    state.counters["cpu_ms_per_frame"] = result.cpuMsPerFrame();
}

const char* verdict(bool holds)
{
    return holds ? "holds" : "MISSED";
}

void printGoals()
{
    const double speed = g_cli.seconds / g_writer.seconds;
    const double bitRateError = g_writer.bitRate() / double(kBitRate) - 1;
    std::printf("x264 preset %s, options %s, %d thread(s), pinned to %d CPUs\n", VideoOutputSettings::kEncoderPreset,
        VideoOutputSettings::kEncoderOptions, VideoOutputSettings::kEncoderThreads, kCpus);
    std::printf("writer     %5.1f fps, %5.1f ms CPU per frame, %5.2f Mbit/s\n", g_writer.fps(),
        g_writer.cpuMsPerFrame(), g_writer.bitRate() / 1e6);
    std::printf("ffmpeg CLI %5.1f fps, %5.1f ms CPU per frame, %5.2f Mbit/s (same preset, options and threads)\n",
        g_cli.fps(), g_cli.cpuMsPerFrame(), g_cli.bitRate() / 1e6);
    std::printf("goal: keeps up with a %.0f fps camera: %.1f fps, %s\n", kMinFps, g_writer.fps(),
        verdict(g_writer.fps() >= kMinFps));
    std::printf("goal: at most %d encoder threads: %d, %s\n", kMaxEncoderThreads, VideoOutputSettings::kEncoderThreads,
        verdict(VideoOutputSettings::kEncoderThreads <= kMaxEncoderThreads));
    if (g_cliVeryfast.seconds > 0) {
        const double slowdown = kReferenceVeryfastFps / g_cliVeryfast.fps();
        const double referenceMs = g_writer.cpuMsPerFrame() / slowdown;
        std::printf("machine speed: x264 veryfast %.1f fps on one thread here, %.0f on the goals' reference machine "
                    "(%.2f x slower here)\n",
            g_cliVeryfast.fps(), kReferenceVeryfastFps, slowdown);
        std::printf("goal: at most %.0f ms CPU per frame: %.1f ms here = %.1f ms on the reference machine, %s\n",
            kMaxCpuMsPerFrame, g_writer.cpuMsPerFrame(), referenceMs, verdict(referenceMs <= kMaxCpuMsPerFrame));
    } else {
        std::printf("goal: at most %.0f ms CPU per frame: %.1f ms, %s\n", kMaxCpuMsPerFrame, g_writer.cpuMsPerFrame(),
            verdict(g_writer.cpuMsPerFrame() <= kMaxCpuMsPerFrame));
    }
    std::printf(
        "goal: at least %.1f x the CLI's speed: %.2f, %s\n", kMinSpeedVsCli, speed, verdict(speed >= kMinSpeedVsCli));
    std::printf("goal: bit rate within %.0f %% of %.2f Mbit/s: %+.1f %%, %s\n", 100 * kBitRateTolerance, kBitRate / 1e6,
        100 * bitRateError, verdict(std::abs(bitRateError) <= kBitRateTolerance));
}

} // namespace

BENCHMARK(BM_WriterH264)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FfmpegCli)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    pinToCpus();
    frames();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_writer.seconds > 0 && g_cli.seconds > 0)
        printGoals();
    return 0;
}
