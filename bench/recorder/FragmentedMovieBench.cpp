// What writing movies in fragments costs. A 20 s 1080p movie is encoded once by the ffmpeg CLI
// at the highest recording quality (16588800 bit/s, a key frame every 12, x264 ultrafast); its
// CPU time is the reference, the cost of the recording itself. Then its packets are muxed again
// by the CLI, once as a regular movie and once fragmented with the writer's options, and the
// fragmented file is turned back into a regular one by the writer's own remux (what a clean
// stop does). Reports the sizes relative to the regular movie and the extra CPU (fragmenting
// plus the remux) relative to the encoding; the goal is at most 1 % each.
#include "Platform/Writer/FragmentedMovie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <sys/resource.h>

using namespace vistrel;

namespace {

constexpr double kGoal = 0.01;

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds the command took.
double run(const std::string& command)
{
    const double start = cpuSeconds(RUSAGE_CHILDREN);
    if (std::system(command.c_str()) != 0)
        return -1;
    return cpuSeconds(RUSAGE_CHILDREN) - start;
}

void BM_FragmentedMovie(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::string source = QDir(folder.path()).filePath("source.mov").toStdString();
    const std::string regular = QDir(folder.path()).filePath("regular.mov").toStdString();
    const QString fragmented = QDir(folder.path()).filePath("fragmented.mov");
    for (auto _ : state) {
        const double encode
            = run("ffmpeg -v error -y -f lavfi -i testsrc2=size=1920x1080:rate=30 -t 20 -c:v libx264 -preset ultrafast"
                  " -threads 1 -b:v 16588800 -g 12 -pix_fmt yuv420p -f mov "
                + source);
        const double plainMux = run("ffmpeg -v error -y -i " + source + " -c copy -f mov " + regular);
        const double fragmentMux = run("ffmpeg -v error -y -i " + source
            + " -c copy -movflags +frag_keyframe+empty_moov+default_base_moof+delay_moov"
              " -frag_duration 1000000 -flush_packets 1 -f mov "
            + fragmented.toStdString());
        if (encode <= 0 || plainMux < 0 || fragmentMux < 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        const double fragmentedBytes = double(QFileInfo(fragmented).size());
        const double remuxStart = cpuSeconds(RUSAGE_SELF);
        if (FragmentedMovie::remuxToRegularMovie(fragmented)) {
            state.SkipWithError("remux failed");
            return;
        }
        const double remux = cpuSeconds(RUSAGE_SELF) - remuxStart;
        const double regularBytes = double(QFileInfo(QString::fromStdString(regular)).size());
        const double extraCpu = (fragmentMux - plainMux + remux) / encode;
        state.counters["encode_cpu_s"] = encode;
        state.counters["fragment_mux_cpu_s"] = fragmentMux;
        state.counters["plain_mux_cpu_s"] = plainMux;
        state.counters["remux_cpu_s"] = remux;
        state.counters["extra_cpu_vs_encode"] = extraCpu;
        state.counters["fragmented_size_vs_regular"] = fragmentedBytes / regularBytes;
        state.counters["remuxed_size_vs_regular"] = double(QFileInfo(fragmented).size()) / regularBytes;
        std::printf("fragmented movie: extra CPU %.2f %% of the encoding (goal %.0f %%), fragmented size %+.2f %%, "
                    "finished size %+.2f %% against a regular movie\n",
            100 * extraCpu, 100 * kGoal, 100 * (fragmentedBytes / regularBytes - 1),
            100 * (double(QFileInfo(fragmented).size()) / regularBytes - 1));
    }
}

} // namespace

BENCHMARK(BM_FragmentedMovie)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
