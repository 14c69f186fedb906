// Text recognition, each measured beside its reference in the same run:
// - the wrapper against the tesseract command line on the same bitmap, language and resolution
//   (the command line runs on one thread as the wrapper does, OMP_THREAD_LIMIT=1);
// - the page-scale rule against the fixed 300/72 enlargement on camera-like pages of 0.5 to 12
//   megapixels with body text and with small print;
// - a searchable A4 PDF at 300 dpi against the plain PDF export plus the recognition of the same
//   page (the budget is their sum and a tenth), beside the tesseract command line writing a PDF
//   of the same JPEG.
// Ratios are of processor time (the recognising process's, or the command line's), which a busy
// machine disturbs far less than the time on the clock; both are printed.
#include "Export/ExportPanelTables.h"
#include "Export/ImageExportJob.h"
#include "Export/JpegEncoding.h"
#include "OCR/RZTesseract.h"
#include "support/OcrPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    page.image
        = renderProsePage(QSize(width, height), static_cast<int>(std::lround(points / 72.0 * dotsPerInch)), &page.text);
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
template <typename Work> Outcome measure(int who, Work work)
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

// The command line on the input with the arguments, English, the staged data and the same
// single thread the wrapper uses; its standard output.
QByteArray runTesseract(QStringList arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    arguments << QStringLiteral("-l") << QStringLiteral("eng") << QStringLiteral("--tessdata-dir") << kTessdata;
    process.start(QStringLiteral("tesseract"), arguments);
    process.waitForFinished(-1);
    return process.readAllStandardOutput();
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
            return RZTesseract::trimmedText(runTesseract({ path, QStringLiteral("stdout") }).constData());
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

// ---- Searchable PDF against the plain export and the recognition ----------------------------

// The scanner's A4 export at 300 dpi: 3510 × 2490 pixels, 11 pt prose.
const Page& a4Page()
{
    static const Page page = [] {
        Page p;
        p.image = renderProsePage(QSize(3510, 2490), static_cast<int>(std::lround(11 / 72.0 * 300)), &p.text);
        return p;
    }();
    return page;
}

ImageExportJob a4Job(const QString& path, std::optional<TextRecognitionChoice> recognition)
{
    ImageExportJob job;
    job.image = a4Page().image;
    job.format = kExportFormatPDF;
    job.options = { { kOVNExportPropertiesResolution, 300 }, { NSImageCompressionFactor, 0.95 },
        { kOVNExportPropertiesMediaWidth, 11.7 }, { kOVNExportPropertiesMediaHeight, 8.3 } };
    job.path = path;
    job.recognition = std::move(recognition);
    return job;
}

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void exportA4(benchmark::State& state, const std::string& key, const std::optional<TextRecognitionChoice>& recognition)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    Outcome outcome;
    for (auto _ : state) {
        outcome = measure(RUSAGE_SELF, [&] {
            runImageExportJob(a4Job(path, recognition));
            return QString();
        });
        state.SetIterationTime(outcome.seconds);
    }
    outcome.text = pdfText(path);
    report(state, key, outcome, a4Page().text);
}

void BM_PlainPdfA4(benchmark::State& state)
{
    exportA4(state, "plain pdf", std::nullopt);
}

// The page as the PDF shows it, the JPEG decoded, recognised at its own size.
void BM_RecognitionA4(benchmark::State& state)
{
    const ImageExportJob job = a4Job({}, std::nullopt);
    QImage decoded = QImage::fromData(JPEGDataWithProperties(job.image, job.options), "JPEG");
    Outcome outcome;
    for (auto _ : state) {
        RZTesseract ocr(kTessdata);
        ocr.setScalePolicy(PageScalePolicy::Native);
        outcome = recognizeOnce(ocr, decoded);
        state.SetIterationTime(outcome.seconds);
    }
    report(state, "recognition", outcome, a4Page().text);
}

void BM_SearchablePdfA4(benchmark::State& state)
{
    exportA4(state, "searchable pdf", TextRecognitionChoice { kTessdata, QStringLiteral("eng") });
    const Outcome& searchable = outcomes()["searchable pdf"];
    if (outcomes().count("plain pdf") && outcomes().count("recognition")) {
        const Outcome& plain = outcomes()["plain pdf"];
        const Outcome& recognition = outcomes()["recognition"];
        state.counters["x_budget_cpu"] = searchable.cpuSeconds / (plain.cpuSeconds + recognition.cpuSeconds);
        state.counters["x_budget_clock"] = searchable.seconds / (plain.seconds + recognition.seconds);
    }
}

void BM_CommandLinePdfA4(benchmark::State& state)
{
    QTemporaryDir folder;
    const ImageExportJob job = a4Job({}, std::nullopt);
    const QString jpegPath = folder.filePath(QStringLiteral("page.jpg"));
    QFile jpeg(jpegPath);
    jpeg.open(QIODevice::WriteOnly);
    jpeg.write(JPEGDataWithProperties(job.image, job.options));
    jpeg.close();
    const QString outputBase = folder.filePath(QStringLiteral("cli"));
    Outcome outcome;
    for (auto _ : state) {
        outcome = measure(RUSAGE_CHILDREN, [&] {
            // The "pdf" configuration's one setting; the staged data folder has no configurations.
            runTesseract({ jpegPath, outputBase, QStringLiteral("-c"), QStringLiteral("tessedit_create_pdf=1") });
            return QString();
        });
        state.SetIterationTime(outcome.seconds);
    }
    outcome.text = pdfText(outputBase + QStringLiteral(".pdf"));
    report(state, "cli pdf", outcome, a4Page().text);
    if (outcomes().count("searchable pdf"))
        state.counters["x_searchable_cpu"] = outcome.cpuSeconds / outcomes()["searchable pdf"].cpuSeconds;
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
BENCHMARK(BM_PlainPdfA4)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognitionA4)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchablePdfA4)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandLinePdfA4)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedScale)->Apply(pageSizes)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaleRule)->Apply(pageSizes)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nScale rule against fixed x%.2f (processor seconds, clock seconds, character errors):\n",
        PageScale::kMaxFactor);
    for (const auto& [key, rule] : outcomes()) {
        if (key.rfind("rule ", 0) != 0 || !outcomes().count("fixed " + key.substr(5)))
            continue;
        const Outcome& fixed = outcomes()["fixed " + key.substr(5)];
        std::printf("  %s (tenths of MP / pt): rule %.1f cpu s, %.1f s, %.2f %%; fixed %.1f cpu s, %.1f s, %.2f %%; "
                    "cpu x%.2f\n",
            key.substr(5).c_str(), rule.cpuSeconds, rule.seconds, rule.errorRate, fixed.cpuSeconds, fixed.seconds,
            fixed.errorRate, rule.cpuSeconds / fixed.cpuSeconds);
    }
    return 0;
}
