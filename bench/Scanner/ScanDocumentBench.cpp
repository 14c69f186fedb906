// A scan session of 20 pages of 12 megapixels, kept on disk, exported as one PDF at A4 and
// 300 dpi without recognition, beside reading the same 20 page files alone (the part no export
// can skip) in the same run. Prints the export's time and its peak memory.
#include "Export/ExportPanelTables.h"
#include "Export/ExportProperties.h"
#include "Scanner/ScanDocumentExport.h"
#include "Scanner/ScanSession.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>

using namespace vistrel;

namespace {

constexpr int kPages = 20;
constexpr int kRepetitions = 5;
const QSize kPageSize(4000, 3000);
// Landscape like the pages: at 300 dpi the sheet is 3510 x 2490 pixels, fewer than the 4000 x 3000
// of a page.
const QSizeF kA4_in(11.7, 8.3);

// A camera's page: paper with a little grain, lines of "text" and a coloured block.
QImage makePage(int number)
{
    QImage page(kPageSize, QImage::Format_RGB32);
    // The page number is the seed, so the grain differs between pages but is the same on every
    // run.
    QRandomGenerator random { quint32(number) };
    for (int y = 0; y < page.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
        // One band of 24 rows in three is text, from below row 300. Across it, 11-pixel cells run
        // six dark and one blank, between columns 334 and 3665.
        const bool textRow = (y / 24) % 3 == 0 && y > page.height() / 10;
        for (int x = 0; x < page.width(); ++x) {
            int v = 228 + int(random.bounded(8));
            if (textRow && (x / 11) % 7 != 0 && x > page.width() / 12 && x < page.width() * 11 / 12)
                v = 40 + int(random.bounded(8));
            line[x] = qRgb(v, v, v - 3);
        }
    }
    QPainter(&page).fillRect(QRect(kPageSize.width() / 2, kPageSize.height() / 4, 900, 300), QColor(60, 90, 200));
    return page;
}

// QTemporaryDir deletes the folder when it is destroyed, so it is kept together with the paths
// that point into it.
struct Session {
    QTemporaryDir folder;
    QStringList paths;
};

const Session& session()
{
    // Made on the first call and kept until the program ends. The ScanSession is gone once the
    // lambda returns; what is used afterwards is the files it wrote.
    static const Session made = [] {
        Session s;
        ScanSession pages(s.folder.filePath(QStringLiteral("session")));
        for (int number = 0; number < kPages; ++number)
            pages.addPage(makePage(number));
        for (const QString& file : pages.pageFiles())
            s.paths << QDir(pages.folder()).filePath(file);
        return s;
    }();
    return made;
}

ScanDocumentJob pdfJob(const QString& path)
{
    ScanDocumentJob job;
    job.pagePaths = session().paths;
    job.format = kExportFormatPDF;
    job.options.insert(NSImageCompressionFactor, 0.95);
    job.options.insert(kOVNExportPropertiesResolution, 300);
    job.paper_in = kA4_in;
    job.keepAspect = true;
    job.path = path;
    return job;
}

// The kernel's peak of resident memory, cleared so that only what follows counts.
void resetPeakMemory()
{
    // The temporary stream is flushed and closed at the end of this statement, so the reset is
    // done before the caller reads the peak.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // For a line such as "VmHWM:  204800 kB" the six characters of the label are cut, stod
        // skips the blanks and stops at the unit, and 204800 / 1024 gives 200 MiB.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// Both figures go from the benchmark to main. The library may call the benchmark several times:
// the peak keeps the highest value of those calls, the baseline the last.
double exportPeak_MiB = 0;
double baseline_MiB = 0;

void BM_ExportTwentyPagePdf(benchmark::State& state)
{
    QTemporaryDir out;
    const ScanDocumentJob job = pdfJob(out.filePath(QStringLiteral("document.pdf")));
    resetPeakMemory();
    // Read straight after the reset, the peak is simply what the process holds before the export
    // starts.
    baseline_MiB = peakMemoryMiB();
    for (auto _ : state) {
        const ImageExportOutcome outcome = runScanDocumentJob(job);
        if (outcome.status != ImageExportOutcome::Status::Written)
            state.SkipWithError("the document was not written");
        benchmark::DoNotOptimize(outcome.bytesWritten);
    }
    exportPeak_MiB = std::max(exportPeak_MiB, peakMemoryMiB());
}

void BM_ReadTwentyPageFiles(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : session().paths) {
            const QImage page(path);
            benchmark::DoNotOptimize(page.constBits());
        }
    }
}

} // namespace

// Wall time decides how many iterations are run, so work done on other threads counts too. It also
// adds "/real_time" to the benchmark's name.
BENCHMARK(BM_ExportTwentyPagePdf)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->UseRealTime();
BENCHMARK(BM_ReadTwentyPageFiles)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The page files must exist before anything is timed: the reading benchmark calls session()
    // inside its timed loop.
    session();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto median = [&reporter](const std::string& prefix) {
        // The stored names carry a suffix such as "/real_time", so an exact lookup would miss.
        // lower_bound gives the first name not before the prefix, and the rfind test rejects an
        // unrelated one; a benchmark that was filtered out gives 0.
        const auto found = reporter.ms.lower_bound(prefix);
        return found != reporter.ms.end() && found->first.rfind(prefix, 0) == 0 ? found->second : 0.0;
    };
    const double exportMs = median("BM_ExportTwentyPagePdf");
    const double readMs = median("BM_ReadTwentyPageFiles");
    std::printf(
        "\n%d pages of %dx%d to one PDF at A4, 300 dpi: %.0f ms (goal under 2000 ms), %.2f x reading "
        "the page files alone (%.0f ms); peak memory while exporting %.0f MiB (goal under 300 MiB; %.0f MiB before)\n",
        kPages, kPageSize.width(), kPageSize.height(), exportMs, readMs > 0 ? exportMs / readMs : 0.0, readMs,
        exportPeak_MiB, baseline_MiB);
    benchmark::Shutdown();
    return 0;
}
