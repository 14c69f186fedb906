// Text recognition, each measured beside its reference in the same run:
// - the wrapper against the tesseract command line on the same bitmap, language and resolution
//   (the command line runs with the same OpenMP team sizing as the wrapper, OMP_DYNAMIC);
// - the page-scale rule against the fixed 300/72 enlargement on camera-like pages of 0.5 to 12
//   megapixels with body text and with small print.
// Ratios are of processor time (the recognising process's, or the command line's), which a busy
// machine disturbs far less than the time on the clock; both are printed.
#include "OCR/RZTesseract.h"
#include "support/OcrPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

using namespace vistrel;
using namespace vistrel::test;

namespace {

const QString kTessdata = QStringLiteral(VISTREL_TESSDATA_DIR);

struct Page {
    QImage image;
    QString text;
};

// An A4 page photographed at this many megapixels; letters of the given size in points.
Page cameraPage(double megapixels, double points)
{
    const int width = static_cast<int>(std::sqrt(megapixels * 1e6 / std::sqrt(2.0)));
    const int height = static_cast<int>(width * std::sqrt(2.0));
    const double dotsPerInch = width / 8.27;
    Page page;
    page.image = renderProsePage(QSize(width, height), static_cast<int>(std::lround(points / 72.0 * dotsPerInch)), &page.text);
    return page;
}

struct Outcome {
    double seconds = 0;
    double cpuSeconds = 0;
    double errorRate = 0;
    QString text;
};

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Clock and processor time of one piece of work; who is RUSAGE_SELF or RUSAGE_CHILDREN.
template <typename Work>
Outcome measure(int who, Work work)
{
    QElapsedTimer timer;
    const double cpuBefore = cpuSeconds(who);
    timer.start();
    Outcome outcome;
    outcome.text = work();
    outcome.seconds = timer.nsecsElapsed() / 1e9;
    outcome.cpuSeconds = cpuSeconds(who) - cpuBefore;
    return outcome;
}

std::map<std::string, Outcome>& outcomes()
{
    static std::map<std::string, Outcome> all;
    return all;
}

void report(benchmark::State& state, const std::string& key, Outcome outcome, const QString& reference)
{
    outcome.errorRate = 100.0 * characterErrorRate(reference, outcome.text);
    outcomes()[key] = outcome;
    state.counters["cer_%"] = outcome.errorRate;
    state.counters["cpu_s"] = outcome.cpuSeconds;
}

Outcome recognizeOnce(RZTesseract& ocr, const QImage& image)
{
    return measure(RUSAGE_SELF, [&] { return ocr.recognize(image).text; });
}

// ---- Wrapper against the command line -------------------------------------------------------

const Page& clPage()
{
    static const Page page = cameraPage(2.0, 11);
    return page;
}

void BM_TesseractCommandLine(benchmark::State& state)
{
    QTemporaryDir folder;
    QImage image = clPage().image;
    // The same 300 dpi the wrapper hands over.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    const QString path = folder.filePath(QStringLiteral("page.png"));
    image.save(path);
    Outcome outcome;
    for (auto _ : state) {
        outcome = measure(RUSAGE_CHILDREN, [&] {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("OMP_DYNAMIC"), QStringLiteral("true"));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral("tesseract"),
                { path, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("eng"), QStringLiteral("--tessdata-dir"), kTessdata });
            process.waitForFinished(-1);
            return RZTesseract::trimmedText(process.readAllStandardOutput().constData());
        });
        state.SetIterationTime(outcome.seconds);
    }
    report(state, "cli", outcome, clPage().text);
}

void BM_Wrapper(benchmark::State& state)
{
    Outcome outcome;
    for (auto _ : state) {
        // A new engine each time: the command line loads its language on every run too.
        RZTesseract ocr(kTessdata);
        ocr.setScalePolicy(PageScalePolicy::Native);
        outcome = recognizeOnce(ocr, clPage().image);
        state.SetIterationTime(outcome.seconds);
    }
    report(state, "wrapper", outcome, clPage().text);
    if (outcomes().count("cli")) {
        state.counters["x_cli_cpu"] = outcome.cpuSeconds / outcomes()["cli"].cpuSeconds;
        state.counters["x_cli_clock"] = outcome.seconds / outcomes()["cli"].seconds;
        state.counters["same_text"] = outcome.text == outcomes()["cli"].text ? 1 : 0;
    }
}

// ---- The scale rule against the fixed enlargement ---------------------------------------------

std::string pageKey(const benchmark::State& state)
{
    return std::to_string(state.range(0)) + "/" + std::to_string(state.range(1));
}

const Page& benchPage(const benchmark::State& state)
{
    static std::map<std::string, Page> pages;
    const std::string key = pageKey(state);
    if (!pages.count(key))
        pages[key] = cameraPage(state.range(0) / 10.0, static_cast<double>(state.range(1)));
    return pages[key];
}

// The page read once with the policy; the language is loaded before timing.
void readPage(benchmark::State& state, PageScalePolicy policy, const std::string& name)
{
    const Page& page = benchPage(state);
    RZTesseract ocr(kTessdata);
    ocr.setScalePolicy(policy);
    ocr.recognize(QImage(8, 8, QImage::Format_RGB32));
    Outcome outcome;
    for (auto _ : state) {
        outcome = recognizeOnce(ocr, page.image);
        state.SetIterationTime(outcome.seconds);
    }
    report(state, name + " " + pageKey(state), outcome, page.text);
}

void BM_FixedScale(benchmark::State& state)
{
    readPage(state, PageScalePolicy::Fixed, "fixed");
}

void BM_ScaleRule(benchmark::State& state)
{
    readPage(state, PageScalePolicy::ByTextHeight, "rule");
    const std::string key = pageKey(state);
    const Outcome& outcome = outcomes()["rule " + key];
    const Page& page = benchPage(state);
    const PixOwner pix = RZTesseract::pixForImage(page.image);
    state.counters["factor"] = PageScale::factorFor(PageScalePolicy::ByTextHeight, pix.get());
    if (outcomes().count("fixed " + key)) {
        const Outcome& fixed = outcomes()["fixed " + key];
        state.counters["x_fixed_cpu"] = outcome.cpuSeconds / fixed.cpuSeconds;
        state.counters["cer_minus_fixed_pp"] = outcome.errorRate - fixed.errorRate;
    }
}

// Tenths of a megapixel, letter size in points.
void pageSizes(benchmark::internal::Benchmark* benchmark)
{
    for (int tenths : { 5, 20, 60, 120 })
        for (int points : { 11, 7 })
            benchmark->Args({ tenths, points });
}

} // namespace

BENCHMARK(BM_TesseractCommandLine)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wrapper)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedScale)->Apply(pageSizes)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleRule)->Apply(pageSizes)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nScale rule against fixed x%.2f (processor seconds, clock seconds, character errors):\n", PageScale::kMaxFactor);
    for (const auto& [key, rule] : outcomes()) {
        if (key.rfind("rule ", 0) != 0 || !outcomes().count("fixed " + key.substr(5)))
            continue;
        const Outcome& fixed = outcomes()["fixed " + key.substr(5)];
        std::printf("  %s (tenths of MP / pt): rule %.1f cpu s, %.1f s, %.2f %%; fixed %.1f cpu s, %.1f s, %.2f %%; cpu x%.2f\n",
            key.substr(5).c_str(), rule.cpuSeconds, rule.seconds, rule.errorRate, fixed.cpuSeconds, fixed.seconds, fixed.errorRate,
            rule.cpuSeconds / fixed.cpuSeconds);
    }
    return 0;
}
