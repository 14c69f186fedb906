/*
 * Draws the picture at its export size, compresses it with TurboJPEG and then patches the print
 * density into the finished bytes. One geometry supplies both the pixel size and the density, so
 * with a paper size in the options the two together give that paper back. Every failure, from a
 * refused bitmap to a missing JFIF header, ends in an empty array.
 */
#include "Export/JpegEncoding.h"

#include "Export/ImageScaling.h"
#include "Platform/Codec/TurboJpegHandle.h"

#include <QSysInfo>
#include <QtDebug>

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace vistrel {

namespace {

constexpr double kDefaultQuality = 0.95;

// TurboJPEG's buffers have to go back through its own tjFree.
struct TurboJpegFree {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// The byte order of QImage::Format_ARGB32_Premultiplied in memory.
constexpr int kBitmapPixelFormat = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRA : TJPF_ARGB;

int turboJpegQuality(const ExportOptions& options)
{
    const double factor
        = std::clamp(exportOptionNumber(options, NSImageCompressionFactor).value_or(kDefaultQuality), 0.0, 1.0);
    // Rounding matters: 0.29 * 100 is just below 29 in floating point and a plain cast would give
    // 28. A factor of 0 becomes 1, the lowest quality TurboJPEG accepts.
    return std::clamp(static_cast<int>(std::lround(factor * 100)), 1, 100);
}

// TurboJPEG always begins with a JFIF APP0 segment but states no density; it is set in place.
// Layout: SOI, APP0 marker, length, "JFIF\0", version, units, X density, Y density.
bool setJfifDensity(QByteArray& jpeg, int dpi)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
    // Eighteen bytes reach to the end of the Y density, the last field written below.
    if (jpeg.size() < 18 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF || bytes[3] != 0xE0
        || std::memcmp(bytes + 6, "JFIF", 5) != 0)
        return false;
    constexpr char kDotsPerInch = 1;
    jpeg[13] = kDotsPerInch;
    // High byte first, as JPEG stores numbers: 300 is 0x012C and goes in as 01 2C.
    for (int offset : { 14, 16 }) {
        jpeg[offset] = static_cast<char>((dpi >> 8) & 0xFF);
        jpeg[offset + 1] = static_cast<char>(dpi & 0xFF);
    }
    return true;
}

} // namespace

QByteArray JPEGDataWithProperties(const QImage& image, const ExportOptions& options)
{
    const ExportGeometry geometry = exportGeometry(image.deviceIndependentSize(), options);
    // CGImageWithSize cuts fractions off, so rounding comes first: 2.1 in at single precision
    // times 300 is 629.99997, which would otherwise lose a pixel.
    const QSizeF rounded(std::round(geometry.pixelSize.width()), std::round(geometry.pixelSize.height()));
    const QImage bitmap = CGImageWithSize(image, rounded);
    if (bitmap.isNull())
        return {};

    const TurboJpegHandle compressor(tjInitCompress());
    if (!compressor) {
        qWarning("JPEG encoder unavailable: %s", tjGetErrorStr2(nullptr));
        return {};
    }
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    const bool progressive = options.value(NSImageProgressive).toBool();
    // Full-resolution chroma keeps thin coloured annotation strokes on a page sharp.
    const int status = tjCompress2(compressor.get(), bitmap.constBits(), bitmap.width(),
        static_cast<int>(bitmap.bytesPerLine()), bitmap.height(), kBitmapPixelFormat, &output, &outputSize, TJSAMP_444,
        turboJpegQuality(options), progressive ? TJFLAG_PROGRESSIVE : 0);
    // Takes the buffer before the status is tested, so the failure return frees it too.
    const std::unique_ptr<unsigned char, TurboJpegFree> owned(output);
    if (status != 0) {
        qWarning("JPEG encoding failed: %s", tjGetErrorStr2(compressor.get()));
        return {};
    }
    QByteArray jpeg(reinterpret_cast<const char*>(output), static_cast<qsizetype>(outputSize));
    if (!setJfifDensity(jpeg, geometry.resolution_dpi)) {
        qWarning("JPEG encoding failed: no JFIF header for the density");
        return {};
    }
    return jpeg;
}

} // namespace vistrel
