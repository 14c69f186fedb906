// Plays a 1080p30 H.264 movie (made with the ffmpeg CLI, a key frame every 12 frames as the
// recorder writes them) through Vistrel's player into a 1280 × 720 window for 20 s on each of the
// movie layer's drawing paths, and the same file through the mpv command line with the same
// decoding settings and the video output that works the same way, in the same session: the
// painter path (mpv's software renderer, blitted by Qt) beside --vo=x11 (software scaling, blitted
// by X), the OpenGL path beside --vo=gpu on the same Mesa driver, which the CLI refuses by default
// on a software rasteriser. Prints the CPU of each, their ratio and the frames dropped, the median
// time from opening the movie to its first frame on screen (beside mpv's own start, process and
// window included) and the median frame grab at the movie's size. Needs an X display
// (bench/run.sh provides Xvfb).

#include "Platform/Player/MpvPlayer.h"
#include "Platform/Player/MpvVideoWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <mpv/client.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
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
    // Sleeps in the event loop between checks, a millisecond apart at most.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeout_ms) {
            std::fprintf(stderr, "timed out\n");
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// What one 20 s play cost: CPU seconds, the position reached, frames dropped by the decoder
// and by the video output.
struct PlayCost {
    double cpu = 0;
    double wall = 0;
    double position = 0;
    std::int64_t decoderDropped = -1;
    std::int64_t outputDropped = -1;
};

// Prints mpv's drop counters as the file is unloaded, while they still hold.
constexpr const char* kDropScript = R"(mp.add_hook("on_unload", 50, function()
    io.stdout:write(string.format("drops %d %d\n", mp.get_property_number("decoder-frame-drop-count", -1),
        mp.get_property_number("frame-drop-count", -1)))
    io.stdout:flush()
end)
)";

// The mpv command line with our player's decoding settings and the given video output; fills
// `cost` with its CPU, wall time and drops.
bool runMpvCli(const std::vector<std::string>& output, const std::vector<std::string>& extra, const std::string& file,
    const std::string& script, PlayCost& cost)
{
    std::vector<std::string> args { "mpv", "--no-config", "--really-quiet", "--hwdec=no", "--gpu-hwdec-interop=no",
        "--sws-fast=yes", "--ao=null", "--video-timing-offset=0", "--geometry=1280x720", "--keep-open=no", "--osc=no",
        "--script=" + script };
    args.insert(args.end(), output.begin(), output.end());
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(file);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp("mpv", argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string printed;
    char chunk[256];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        printed.append(chunk, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return false;
    cost.wall = std::chrono::duration<double>(Clock::now() - start).count();
    cost.cpu = cpuSeconds(usage);
    long long decoder = -1, shown = -1;
    if (const auto at = printed.find("drops ");
        at != std::string::npos && std::sscanf(printed.c_str() + at, "drops %lld %lld", &decoder, &shown) == 2) {
        cost.decoderDropped = decoder;
        cost.outputDropped = shown;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::int64_t intProperty(MpvPlayer& player, const char* name)
{
    std::int64_t value = -1;
    mpv_get_property(player.handle(), name, MPV_FORMAT_INT64, &value);
    return value;
}

// The player with its video widget drawing one way in a 1280 x 720 window, once mpv can put
// video there.
struct OnScreen {
    std::unique_ptr<MpvPlayer> player;
    std::unique_ptr<MpvVideoWidget> widget;

    bool start(ViewDrawing drawing)
    {
        QString error;
        player = MpvPlayer::create(error);
        if (!player) {
            std::fprintf(stderr, "no player: %s\n", qPrintable(error));
            return false;
        }
        widget = std::make_unique<MpvVideoWidget>(player.get(), nullptr, drawing);
        widget->setPictureVisible(true);
        widget->resize(1280, 720);
        widget->show();
        bool contextReady = false;
        widget->whenRenderContextReady([&] { contextReady = true; });
        return waitUntil([&] { return contextReady; });
    }
};

// Open to first frame shown, paused, each time anew; milliseconds.
bool measureOpens(OnScreen& screen, const QString& movie, std::vector<double>& open_ms)
{
    for (int run = 0; run < kOpenRuns; ++run) {
        const auto start = Clock::now();
        screen.player->replaceCurrentItem(movie);
        if (!waitUntil([&] { return screen.widget->isReadyForDisplay(); }))
            return false;
        open_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return true;
}

// Frame grabs at the movie's size, each at a new place; milliseconds.
bool measureGrabs(MpvPlayer& player, std::vector<double>& grab_ms, QSize& grabbedSize)
{
    for (int run = 0; run < kGrabRuns; ++run) {
        player.seekToTime(0.37 + run * 0.8, SeekPrecision::Exact);
        if (!waitUntil([&] { return !player.isSeeking(); }))
            return false;
        bool done = false;
        const auto start = Clock::now();
        player.grabFrame([&](const QImage& frame) {
            grabbedSize = frame.size();
            done = true;
        });
        if (!waitUntil([&] { return done; }))
            return false;
        grab_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return true;
}

// 20 s of playing from the start.
PlayCost playOurs(MpvPlayer& player)
{
    player.seekToTime(0, SeekPrecision::Exact);
    waitUntil([&] { return !player.isSeeking(); });
    const std::int64_t decoderBefore = intProperty(player, "decoder-frame-drop-count");
    const std::int64_t outputBefore = intProperty(player, "frame-drop-count");
    const double cpuBefore = processCpuSeconds();
    const auto playStart = Clock::now();
    player.play();
    // Nothing but the event loop runs meanwhile, as in the application.
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(kPlaySeconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    player.pause();
    PlayCost cost;
    cost.cpu = processCpuSeconds() - cpuBefore;
    cost.wall = std::chrono::duration<double>(Clock::now() - playStart).count();
    cost.position = player.currentTime();
    cost.decoderDropped = intProperty(player, "decoder-frame-drop-count") - decoderBefore;
    cost.outputDropped = intProperty(player, "frame-drop-count") - outputBefore;
    return cost;
}

struct CliOutput {
    const char* name;
    std::vector<std::string> options;
};

void printCost(const char* name, const PlayCost& cost)
{
    std::printf("  %-34s %6.2f s CPU (%5.1f%% of a core), dropped %lld decoded / %lld shown frames\n", name, cost.cpu,
        100 * cost.cpu / std::max(cost.wall, 1e-9), static_cast<long long>(cost.decoderDropped),
        static_cast<long long>(cost.outputDropped));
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
    const std::string script = QDir(folder.path()).filePath("drops.lua").toStdString();
    if (FILE* file = std::fopen(script.c_str(), "w")) {
        std::fputs(kDropScript, file);
        std::fclose(file);
    }

    // Each of our drawing paths beside the mpv command line's output that works the same way:
    // software scaling blitted by X (x11) and OpenGL on the same Mesa driver (gpu), which mpv
    // refuses on a software rasteriser unless asked.
    const std::pair<ViewDrawing, CliOutput> pairs[] = {
        { ViewDrawing::Painter, { "mpv --vo=x11", { "--vo=x11" } } },
        { ViewDrawing::OpenGL, { "mpv --vo=gpu (opengl-sw)", { "--vo=gpu", "--gpu-api=opengl", "--opengl-sw=yes" } } },
    };
    std::printf("\nplaying 1080p30 H.264 for %d s (software decoding, sws-fast, 1280x720):\n", kPlaySeconds);
    std::fflush(stdout);
    for (const auto& [drawing, cli] : pairs) {
        OnScreen screen;
        if (!screen.start(drawing))
            return 1;
        std::vector<double> open_ms;
        if (!measureOpens(screen, movie, open_ms))
            return 1;
        if (drawing == ViewDrawing::Painter) {
            std::vector<double> grab_ms;
            QSize grabbedSize;
            if (!measureGrabs(*screen.player, grab_ms, grabbedSize))
                return 1;
            std::printf("frame grab %dx%d: median %.1f ms over %d grabs (goal < 50 ms)\n", grabbedSize.width(),
                grabbedSize.height(), median(grab_ms), kGrabRuns);
        }
        const PlayCost ours = playOurs(*screen.player);
        screen.widget.reset();
        screen.player.reset();

        PlayCost theirs;
        if (!runMpvCli(cli.options, { QString("--length=%1").arg(kPlaySeconds).toStdString() }, movie.toStdString(),
                script, theirs)) {
            std::fprintf(stderr, "%s failed\n", cli.name);
            return 1;
        }
        // mpv's start (window, output and decoder set-up) and exit, which the CLI figure holds and
        // ours does not.
        std::vector<double> cliStart_ms, cliStartCpu;
        for (int run = 0; run < 5; ++run) {
            PlayCost start;
            if (!runMpvCli(cli.options, { "--frames=1" }, movie.toStdString(), script, start)) {
                std::fprintf(stderr, "%s --frames=1 failed\n", cli.name);
                return 1;
            }
            cliStart_ms.push_back(start.wall * 1000);
            cliStartCpu.push_back(start.cpu);
        }
        const double cliPlayingCpu = theirs.cpu - median(cliStartCpu);

        const bool painter = drawing == ViewDrawing::Painter;
        printCost(painter ? "Vistrel, mpv software render (painter)" : "Vistrel, mpv OpenGL render", ours);
        std::printf("  %-34s reached %.2f s\n", "", ours.position);
        printCost(cli.name, theirs);
        std::printf("  ratio %6.2f x the CLI's CPU, %6.2f x without its %.2f s CPU of start and exit (goal <= 1.10)\n",
            ours.cpu / theirs.cpu, ours.cpu / cliPlayingCpu, median(cliStartCpu));
        std::printf("  open to first frame: median %.1f ms over %d opens (goal < 300 ms); %s start to first frame "
                    "and exit: median %.1f ms\n\n",
            median(open_ms), kOpenRuns, cli.name, median(cliStart_ms));
        std::fflush(stdout);
    }
    return 0;
}
