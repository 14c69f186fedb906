/*
 * Turns a picture into PNG bytes with libspng's row-by-row encoder. The picture is scaled to the
 * pixel size that exportGeometry gives, tested for transparency, converted to 8-bit RGB or RGBA
 * rows and pushed through a context whose stream callback appends to one QByteArray. Stream,
 * options and header go in before encoding starts, and a failed step logs a warning and leaves the
 * result empty.
 */
#include "Export/PngEncoding.h"

#include "Export/ImageScaling.h"

#include <QtDebug>

#include <spng.h>

#include <memory>

namespace vistrel {

namespace {

constexpr double kMetersPerInch = 0.0254;
// zlib's fastest level with no row filter: on scanned pages (paper grain, text) the filters
// buy little and cost most of the time; see bench/Export for the numbers against ImageMagick.
constexpr int kCompressionLevel = 1;

struct SpngFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

int appendToByteArray(spng_ctx*, void* user, void* data, size_t length)
{
    static_cast<QByteArray*>(user)->append(static_cast<const char*>(data), static_cast<qsizetype>(length));
    return 0;
}

// Reads each pixel as a 32-bit QRgb, so the bitmap must be in a 32-bit format with alpha in the
// top byte. It therefore runs on the scaled bitmap, before the conversion to byte-ordered rows.
// The first pixel that is not fully opaque ends the scan.
bool isOpaque(const QImage& bitmap)
{
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

bool failed(int status, const char* step)
{
    // SPNG_EOI is not an error: spng_encode_row returns it for the last row of the image.
    if (status == 0 || status == SPNG_EOI)
        return false;
    qWarning("PNG encoding failed at %s: %s", step, spng_strerror(status));
    return true;
}

} // namespace

QByteArray PNGDataWithProperties(const QImage& image, const ExportOptions& options)
{
    const ExportGeometry geometry = exportGeometry(image.deviceIndependentSize(), options);
    const QImage bitmap = CGImageWithSize(image, geometry.pixelSize);
    if (bitmap.isNull())
        return {};
    // An opaque page loses nothing without its alpha channel and is a quarter smaller.
    const bool opaque = isOpaque(bitmap);
    const QImage rows = bitmap.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    if (rows.isNull())
        return {};

    const std::unique_ptr<spng_ctx, SpngFree> context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context)
        return {};
    QByteArray png;
    spng_ihdr header {};
    header.width = static_cast<uint32_t>(rows.width());
    header.height = static_cast<uint32_t>(rows.height());
    header.bit_depth = 8;
    header.color_type = opaque ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // PNG states resolution per metre, in whole numbers: 300 dpi / 0.0254 is 11811.02, written as
    // 11811.
    const uint32_t dotsPerMeter = static_cast<uint32_t>(qRound(geometry.resolution_dpi / kMetersPerInch));
    spng_phys physical { dotsPerMeter, dotsPerMeter, 1 };
    if (failed(spng_set_png_stream(context.get(), appendToByteArray, &png), "stream")
        || failed(spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel), "level")
        || failed(spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE), "filter")
        || failed(spng_set_ihdr(context.get(), &header), "header")
        || failed(spng_set_phys(context.get(), &physical), "resolution")
        || failed(
            spng_encode_image(context.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE),
            "start"))
        return {};
    // The bytes of the pixels alone, without the padding QImage adds to align its lines to 4
    // bytes: 101 RGB pixels are 303 bytes in a line of 304.
    const size_t rowBytes = static_cast<size_t>(rows.width()) * (opaque ? 3 : 4);
    for (int y = 0; y < rows.height(); ++y) {
        if (failed(spng_encode_row(context.get(), rows.constScanLine(y), rowBytes), "row"))
            return {};
    }
    return png;
}

} // namespace vistrel
