// The scanner's export of a camera page to A4 at 300 dpi (3510 × 2490 pixels) in each format,
// beside Qt's own JPEG writer doing the same scaling and quality as the reference, and the
// picture turns the scanner and canvas use.
#include "Export/ImageScaling.h"
#include "Export/JpegEncoding.h"
#include "Export/PdfEncoding.h"
#include "Export/PngEncoding.h"
#include "Export/TiffEncoding.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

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

template <QByteArray (*encode)(const QImage&, const ExportOptions&)>
void BM_Encode(benchmark::State& state)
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

// The reference: the same bitmap drawn and written by Qt's libjpeg-based writer.
void BM_QtJpegWriterReference(benchmark::State& state)
{
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QImage bitmap = CGImageWithSize(cameraPage(), QSizeF(3510, 2490));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(95);
        writer.write(bitmap);
        bytes = data.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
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
BENCHMARK(BM_QtJpegWriterReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<JPEGDataWithProperties>)->Name("BM_JPEGDataWithProperties")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<PNGDataWithProperties>)->Name("BM_PNGDataWithProperties")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<tiffNow>)->Name("BM_TIFFDataWithProperties")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode<PDFDataWithProperties>)->Name("BM_PDFDataWithProperties")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate)->Arg(90)->Arg(30)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
