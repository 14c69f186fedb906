// Text recognition, each measured beside its reference in the same run:
// - the wrapper against the tesseract command line on the same bitmap, language and resolution
//   (the command line runs with the same OpenMP team sizing as the wrapper, OMP_DYNAMIC);
// - the page-scale rule against the fixed 300/72 enlargement on camera-like pages of 0.5 to 12
//   megapixels with body text and with small print.
#include "OCR/RZTesseract.h"
#include "support/OcrPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    double errorRate = 0;
    QString text;
};

std::map<std::string, Outcome>& outcomes()
{
    static std::map<std::string, Outcome> all;
    return all;
}

void report(benchmark::State& state, const std::string& key, const Outcome& outcome, const QString& reference)
{
    outcomes()[key] = outcome;
    state.counters["cer_%"] = 100.0 * characterErrorRate(reference, outcome.text);
    outcomes()[key].errorRate = state.counters["cer_%"];
}

Outcome recognizeOnce(RZTesseract& ocr, const QImage& image)
{
    QElapsedTimer timer;
    timer.start();
    Outcome outcome;
    outcome.text = ocr.recognize(image).text;
    outcome.seconds = timer.nsecsElapsed() / 1e9;
    return outcome;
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
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OMP_DYNAMIC"), QStringLiteral("true"));
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral("tesseract"),
            { path, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("eng"), QStringLiteral("--tessdata-dir"), kTessdata });
        process.waitForFinished(-1);
        outcome.seconds = timer.nsecsElapsed() / 1e9;
        outcome.text = RZTesseract::trimmedText(process.readAllStandardOutput().constData());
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
        state.counters["x_cli_time"] = outcome.seconds / outcomes()["cli"].seconds;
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

void BM_FixedScale(benchmark::State& state)
{
    const Page& page = benchPage(state);
    RZTesseract ocr(kTessdata);
    ocr.setScalePolicy(PageScalePolicy::Native);
    ocr.recognize(QImage(8, 8, QImage::Format_RGB32)); // language loaded before timing
    Outcome outcome;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QImage enlarged = page.image.scaled(page.image.size() * PageScale::kMaxFactor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        outcome.text = ocr.recognize(enlarged).text;
        outcome.seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(outcome.seconds);
    }
    report(state, "fixed " + pageKey(state), outcome, page.text);
}

void BM_ScaleRule(benchmark::State& state)
{
    const Page& page = benchPage(state);
    RZTesseract ocr(kTessdata);
    ocr.recognize(QImage(8, 8, QImage::Format_RGB32));
    Outcome outcome;
    for (auto _ : state) {
        outcome = recognizeOnce(ocr, page.image);
        state.SetIterationTime(outcome.seconds);
    }
    const std::string key = pageKey(state);
    report(state, "rule " + key, outcome, page.text);
    const PixOwner pix = RZTesseract::pixForImage(page.image);
    state.counters["factor"] = PageScale::factorFor(PageScalePolicy::ByTextHeight, pix.get());
    if (outcomes().count("fixed " + key)) {
        const Outcome& fixed = outcomes()["fixed " + key];
        state.counters["x_fixed_time"] = outcome.seconds / fixed.seconds;
        state.counters["cer_minus_fixed_pp"] = outcomes()["rule " + key].errorRate - fixed.errorRate;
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

    std::printf("\nScale rule against fixed x%.2f (time ratio, error rates in %%):\n", PageScale::kMaxFactor);
    for (const auto& [key, rule] : outcomes()) {
        if (key.rfind("rule ", 0) != 0 || !outcomes().count("fixed " + key.substr(5)))
            continue;
        const Outcome& fixed = outcomes()["fixed " + key.substr(5)];
        std::printf("  %s (tenths of MP / pt): rule %.1f s, %.2f %%; fixed %.1f s, %.2f %%; time x%.2f\n", key.substr(5).c_str(),
            rule.seconds, rule.errorRate, fixed.seconds, fixed.errorRate, rule.seconds / fixed.seconds);
    }
    return 0;
}
