// Plays a 1080p30 H.264 movie (made with the ffmpeg CLI, a key frame every 12 frames as the
// recorder writes them) through Vistrel's player into a 1280 × 720 window for 20 s, and the same
// file through the mpv command line with the same decoding and video output settings in the same
// session, and prints the CPU of both and their ratio. Then the median time from opening the
// movie to its first frame on screen (beside mpv's own start, process and window included) and
// the median frame grab at the movie's size. Needs an X display (bench/run.sh provides Xvfb);
// the mpv command line is allowed Mesa's software OpenGL there, which it refuses by default and
// the render API path uses without asking.

#include "Platform/Player/MpvPlayer.h"
#include "Platform/Player/MpvVideoWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <mpv/client.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace vistrel;
using Clock = std::chrono::steady_clock;

constexpr int kPlaySeconds = 20;
constexpr int kOpenRuns = 15;
constexpr int kGrabRuns = 20;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double cpuSeconds(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return cpuSeconds(usage);
}

bool waitUntil(const std::function<bool()>& condition, int timeout_ms = 120'000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeout_ms) {
            std::fprintf(stderr, "timed out\n");
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The mpv command line with our settings; returns its CPU seconds and wall seconds.
bool runMpvCli(const std::vector<std::string>& extra, const std::string& file, double& cpu, double& wall)
{
    std::vector<std::string> args { "mpv", "--no-config", "--really-quiet", "--vo=gpu", "--gpu-api=opengl",
        "--opengl-sw=yes", "--hwdec=no", "--gpu-hwdec-interop=no", "--ao=null", "--video-timing-offset=0",
        "--geometry=1280x720", "--keep-open=no", "--osc=no" };
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(file);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp("mpv", argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return false;
    wall = std::chrono::duration<double>(Clock::now() - start).count();
    cpu = cpuSeconds(usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::int64_t intProperty(MpvPlayer& player, const char* name)
{
    std::int64_t value = -1;
    mpv_get_property(player.handle(), name, MPV_FORMAT_INT64, &value);
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString movie = QDir(folder.path()).filePath("bench1080p30.mov");
    std::printf("making a %d s 1080p30 H.264 movie with the ffmpeg CLI...\n", kPlaySeconds + 2);
    std::fflush(stdout);
    if (QProcess::execute("ffmpeg",
            { "-v", "error", "-y", "-f", "lavfi", "-i",
                QString("testsrc2=size=1920x1080:rate=30:duration=%1").arg(kPlaySeconds + 2), "-c:v", "libx264",
                "-preset", "ultrafast", "-g", "12", "-pix_fmt", "yuv420p", movie })
        != 0) {
        std::fprintf(stderr, "ffmpeg failed\n");
        return 1;
    }

    QString error;
    auto player = MpvPlayer::create(error);
    if (!player) {
        std::fprintf(stderr, "no player: %s\n", qPrintable(error));
        return 1;
    }
    MpvVideoWidget widget(player.get());
    widget.setPictureVisible(true);
    widget.resize(1280, 720);
    widget.show();
    bool contextReady = false;
    widget.whenRenderContextReady([&] { contextReady = true; });
    if (!waitUntil([&] { return contextReady; }))
        return 1;

    // Open to first frame, paused, each time anew.
    std::vector<double> open_ms;
    for (int run = 0; run < kOpenRuns; ++run) {
        const auto start = Clock::now();
        player->replaceCurrentItem(movie);
        if (!waitUntil([&] { return widget.isReadyForDisplay(); }))
            return 1;
        open_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::vector<double> cliStart_ms;
    for (int run = 0; run < 5; ++run) {
        double cpu = 0, wall = 0;
        if (!runMpvCli({ "--frames=1" }, movie.toStdString(), cpu, wall)) {
            std::fprintf(stderr, "mpv --frames=1 failed\n");
            return 1;
        }
        cliStart_ms.push_back(wall * 1000);
    }

    std::printf("opened %d times\n", kOpenRuns);
    std::fflush(stdout);
    // Frame grabs at the movie's size, each at a new place.
    std::vector<double> grab_ms;
    QSize grabbedSize;
    for (int run = 0; run < kGrabRuns; ++run) {
        player->seekToTime(0.37 + run * 0.8, SeekPrecision::Exact);
        if (!waitUntil([&] { return !player->isSeeking(); }))
            return 1;
        bool done = false;
        const auto start = Clock::now();
        player->grabFrame([&](const QImage& frame) {
            grabbedSize = frame.size();
            done = true;
        });
        if (!waitUntil([&] { return done; }))
            return 1;
        grab_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    // 20 s of playing from the start.
    player->seekToTime(0, SeekPrecision::Exact);
    waitUntil([&] { return !player->isSeeking(); });
    const std::int64_t droppedBefore = intProperty(*player, "decoder-frame-drop-count");
    const std::int64_t voDroppedBefore = intProperty(*player, "frame-drop-count");
    const double cpuBefore = processCpuSeconds();
    const auto playStart = Clock::now();
    player->play();
    waitUntil(
        [&] { return Clock::now() - playStart >= std::chrono::seconds(kPlaySeconds); }, (kPlaySeconds + 10) * 1000);
    player->pause();
    const double ourCpu = processCpuSeconds() - cpuBefore;
    const double ourPosition = player->currentTime();
    const std::int64_t dropped = intProperty(*player, "decoder-frame-drop-count") - droppedBefore;
    const std::int64_t voDropped = intProperty(*player, "frame-drop-count") - voDroppedBefore;

    double cliCpu = 0, cliWall = 0;
    if (!runMpvCli({ QString("--length=%1").arg(kPlaySeconds).toStdString() }, movie.toStdString(), cliCpu, cliWall)) {
        std::fprintf(stderr, "mpv failed\n");
        return 1;
    }

    std::printf("\nplaying 1080p30 H.264 for %d s (software decoding, OpenGL output, 1280x720):\n", kPlaySeconds);
    std::printf("  Vistrel player   %6.2f s CPU (%5.1f%% of a core), reached %.2f s, dropped %lld decoded / %lld shown "
                "frames\n",
        ourCpu, 100 * ourCpu / kPlaySeconds, ourPosition, static_cast<long long>(dropped),
        static_cast<long long>(voDropped));
    std::printf(
        "  mpv CLI          %6.2f s CPU (%5.1f%% of a core) in %.2f s wall\n", cliCpu, 100 * cliCpu / cliWall, cliWall);
    std::printf("  ratio            %6.2f x mpv's CPU (goal <= 1.10)\n", ourCpu / cliCpu);
    std::printf("open to first frame: median %.1f ms over %d opens (goal < 300 ms); mpv CLI start to first frame and "
                "exit: median %.1f ms\n",
        median(open_ms), kOpenRuns, median(cliStart_ms));
    std::printf("frame grab %dx%d: median %.1f ms over %d grabs (goal < 50 ms)\n", grabbedSize.width(),
        grabbedSize.height(), median(grab_ms), kGrabRuns);
    return 0;
}
