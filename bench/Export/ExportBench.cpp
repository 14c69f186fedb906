// The scanner's export of a camera page to A4 at 300 dpi (3510 × 2490 pixels) in each format,
// each beside a reference on the same pixels measured in the same run: ImageMagick's `convert`
// at its defaults for PNG (time and size), libtiff writing LZW directly for TIFF, TurboJPEG at
// the same quality for JPEG, and the JPEG encode of the same page for PDF. The goals are
// printed after the table. Also the picture turns the scanner and canvas use.
#include "Export/ImageScaling.h"
#include "Export/JpegEncoding.h"
#include "Export/PdfEncoding.h"
#include "Export/PngEncoding.h"
#include "Export/TiffEncoding.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <tiffio.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

using namespace vistrel;

namespace {

// A page-like picture: paper with a little noise, lines of dark "text" and a coloured figure.
const QImage& cameraPage()
{
    static const QImage page = [] {
        QImage image(4000, 3000, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator random(1);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int paper = 230 + static_cast<int>(random.bounded(12));
                row[x] = qRgb(paper, paper, paper - 6);
            }
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int line = 0; line < 60; ++line)
            painter.fillRect(300, 300 + line * 40, 2400 + (line % 7) * 100, 18, QColor(30, 30, 40));
        painter.setBrush(QColor(200, 60, 40));
        painter.drawEllipse(2900, 600, 800, 800);
        return image;
    }();
    return page;
}

const ExportOptions kA4At300 { { kOVNExportPropertiesResolution, 300 }, { kOVNExportPropertiesMediaWidth, 11.7 },
    { kOVNExportPropertiesMediaHeight, 8.3 }, { NSImageCompressionFactor, 0.95 }, { NSImageCompressionMethod, 5 } };

template <QByteArray (*encode)(const QImage&, const ExportOptions&)> void BM_Encode(benchmark::State& state)
{
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray data = encode(cameraPage(), kA4At300);
        bytes = data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

QByteArray tiffNow(const QImage& image, const ExportOptions& options)
{
    return TIFFDataWithProperties(image, options);
}

// Qt's own writers on the same drawn page: its libjpeg-based JPEG at the same quality, and its
// PNG at the default zlib level, the writer used before.
void BM_QtWriterReference(benchmark::State& state, const char* format, int quality)
{
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QImage bitmap = CGImageWithSize(cameraPage(), QSizeF(3510, 2490));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setQuality(quality);
        writer.write(bitmap);
        bytes = data.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_TurboJpegReference(benchmark::State& state)
{
    tjhandle compressor = tjInitCompress();
    unsigned long bytes = 0;
    for (auto _ : state) {
        const QImage bitmap = CGImageWithSize(cameraPage(), QSizeF(3510, 2490));
        unsigned char* output = nullptr;
        if (tjCompress2(compressor, bitmap.constBits(), bitmap.width(), static_cast<int>(bitmap.bytesPerLine()),
                bitmap.height(), TJPF_BGRA, &output, &bytes, TJSAMP_444, 95, 0)
            != 0)
            state.SkipWithError("TurboJPEG failed");
        tjFree(output);
    }
    tjDestroy(compressor);
    state.counters["bytes"] = static_cast<double>(bytes);
}

// libtiff writing the same 8-bit RGBA pixels with LZW and the horizontal predictor (as our
// encoder does) into a file, in strips of 256 KiB.
void BM_LibtiffLzwReference(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath("reference.tiff").toLocal8Bit();
    for (auto _ : state) {
        const QImage rgba
            = CGImageWithSize(cameraPage(), QSizeF(3510, 2490)).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        TIFF* tiff = TIFFOpen(path.constData(), "w");
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, rgba.width());
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, rgba.height());
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        const uint16_t extra = EXTRASAMPLE_ASSOCALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(256 * 1024 / rgba.bytesPerLine()));
        for (int y = 0; y < rgba.height(); ++y)
            TIFFWriteScanline(tiff, const_cast<uchar*>(rgba.constScanLine(y)), static_cast<uint32_t>(y), 0);
        TIFFClose(tiff);
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(QString::fromLocal8Bit(path)).size());
}

// ImageMagick's `convert` at its defaults turning the same pixels (as a PPM file) into a PNG;
// the time includes starting the program and reading its input.
void BM_ConvertPngReference(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString input = folder.filePath("page.ppm"), output = folder.filePath("page.png");
    CGImageWithSize(cameraPage(), QSizeF(3510, 2490)).convertToFormat(QImage::Format_RGB888).save(input);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess convert;
        convert.start("convert", { input, output });
        if (!convert.waitForFinished(-1) || convert.exitCode() != 0)
            state.SkipWithError("convert failed");
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(output).size());
}

void BM_DrawBitmapOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CGImageWithSize(cameraPage(), QSizeF(3510, 2490)).constBits());
}

void BM_Rotate(benchmark::State& state)
{
    const QImage canvas = CGImageWithSize(cameraPage(), QSizeF(1920, 1440));
    for (auto _ : state)
        benchmark::DoNotOptimize(imageRotatedByDegrees(canvas, static_cast<double>(state.range(0))).constBits());
}

} // namespace

BENCHMARK(BM_DrawBitmapOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QtWriterReference, jpeg, "jpeg", 95)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurboJpegReference)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibtiffLzwReference)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QtWriterReference, png, "png", -1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertPngReference)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
// A busy machine disturbs single runs a lot; the encoders and their references count by medians.
BENCHMARK(BM_Encode<JPEGDataWithProperties>)
    ->Name("BM_JPEGDataWithProperties")
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<PNGDataWithProperties>)
    ->Name("BM_PNGDataWithProperties")
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<tiffNow>)->Name("BM_TIFFDataWithProperties")->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<PDFDataWithProperties>)
    ->Name("BM_PDFDataWithProperties")
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate)->Arg(90)->Arg(30)->Unit(benchmark::kMillisecond);

namespace {

struct Measure {
    double ms = NAN;
    double bytes = NAN;
};

// Keeps each run's time per iteration and its byte count for the goals after the table.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A repeated benchmark counts by its median.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.repetitions > 1))
                continue;
            const auto bytes = run.counters.find("bytes");
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            measures[name]
                = { run.GetAdjustedRealTime(), bytes == run.counters.end() ? NAN : static_cast<double>(bytes->second) };
        }
    }
    std::map<std::string, Measure> measures;
};

void printGoals(const std::map<std::string, Measure>& measures)
{
    const auto get = [&](const std::string& name) {
        const auto found = measures.find(name);
        return found == measures.end() ? Measure() : found->second;
    };
    const Measure png = get("BM_PNGDataWithProperties"), convert = get("BM_ConvertPngReference");
    const Measure tiff = get("BM_TIFFDataWithProperties"), libtiff = get("BM_LibtiffLzwReference");
    const Measure jpeg = get("BM_JPEGDataWithProperties"), turbo = get("BM_TurboJpegReference");
    const Measure pdf = get("BM_PDFDataWithProperties"), draw = get("BM_DrawBitmapOnly"),
                  qtPng = get("BM_QtWriterReference/png");
    std::printf(
        "\nGoals, A4 at 300 dpi (3510 x 2490), measured in this run; every time includes drawing the page (%.0f ms)\n",
        draw.ms);
    std::printf("  PNG   %7.0f ms %9.0f bytes; convert %7.0f ms %9.0f bytes -> size %.2fx convert (goal <= 1.2x)\n",
        png.ms, png.bytes, convert.ms, convert.bytes, png.bytes / convert.bytes);
    // Qt's writer took 1.4 s on the reference machine; the ratio carries the goal to this one.
    std::printf("        Qt's writer %7.0f ms %9.0f bytes -> %.2fx its time, %.2f s at its 1.4 s (goal <= 0.4 s)\n",
        qtPng.ms, qtPng.bytes, png.ms / qtPng.ms, 1.4 * png.ms / qtPng.ms);
    std::printf("  TIFF  %7.0f ms %9.0f bytes; libtiff LZW %7.0f ms %9.0f bytes -> %.2fx its time (goal <= 1.2x)\n",
        tiff.ms, tiff.bytes, libtiff.ms, libtiff.bytes, tiff.ms / libtiff.ms);
    std::printf("  PDF   %7.0f ms %9.0f bytes; its JPEG %7.0f ms -> %.2fx (goal <= 1.2x)\n", pdf.ms, pdf.bytes, jpeg.ms,
        pdf.ms / jpeg.ms);
    std::printf("  JPEG  %7.0f ms %9.0f bytes; TurboJPEG q95 %7.0f ms %9.0f bytes -> %.2fx (goal <= 1.1x)\n", jpeg.ms,
        jpeg.bytes, turbo.ms, turbo.bytes, jpeg.ms / turbo.ms);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printGoals(reporter.measures);
    benchmark::Shutdown();
    return 0;
}
