/*
 * Writes pictures as pages of a TIFF through libtiff, whose input and output are routed to a
 * QIODevice by the client procedures below. For each page the compression is chosen, the picture
 * scaled and converted, the tags set, the rows written from the top and the directory closed, in
 * that order. The in-memory export takes the same path with one page and a QBuffer. A page that
 * fails ends the whole document.
 */
#include "Export/TiffEncoding.h"

#include "Export/ImageScaling.h"

#include <QBuffer>
#include <QtDebug>

#include <tiffio.h>

#include <algorithm>
#include <array>
#include <memory>

namespace vistrel {

namespace {

constexpr int kDefaultCompression = COMPRESSION_LZW;
// Strips of about this size compress well and stay cheap to read in part.
constexpr qsizetype kStripSize_bytes = 256 * 1024;
// The codes that compressionFor accepts; a code outside this list fails the page even if libtiff
// itself could write it.
constexpr std::array<int, 4> kWrittenCompressions { COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE,
    COMPRESSION_PACKBITS };

struct TiffCloser {
    // TIFFClose still writes out what libtiff holds and calls the client procedures, so the device
    // must outlive the handle.
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// libtiff's client procedures over a QIODevice: a buffer in memory or a file being saved.
QIODevice* bufferOf(thandle_t handle)
{
    return static_cast<QIODevice*>(handle);
}

tmsize_t readBuffer(thandle_t handle, void* data, tmsize_t size)
{
    return bufferOf(handle)->read(static_cast<char*>(data), size);
}

tmsize_t writeBuffer(thandle_t handle, void* data, tmsize_t size)
{
    return bufferOf(handle)->write(static_cast<const char*>(data), size);
}

// Returns the new absolute position, or -1 cast to toff_t on failure, as libtiff expects. The
// offset type is unsigned, so a backward step arrives wrapped around and the cast to qint64 makes
// it negative again. With SEEK_END and offset 0 on a device of 1000 bytes the result is 1000.
toff_t seekBuffer(thandle_t handle, toff_t offset, int whence)
{
    QIODevice* buffer = bufferOf(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = buffer->pos();
    else if (whence == SEEK_END)
        base = buffer->size();
    // Seeking past the end pads the buffer with zeros, as a file would read.
    if (!buffer->seek(base + static_cast<qint64>(offset)))
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(buffer->pos());
}

// The device belongs to the caller, so closing the TIFF leaves it open.
int closeBuffer(thandle_t)
{
    return 0;
}

toff_t sizeOfBuffer(thandle_t handle)
{
    return static_cast<toff_t>(bufferOf(handle)->size());
}

// Zero tells libtiff that the file cannot be memory-mapped, and it falls back on the read
// procedure.
int mapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapNothing(thandle_t, void*, toff_t)
{
}

std::optional<int> compressionFor(const ExportOptions& options)
{
    double code = exportOptionNumber(options, NSImageCompressionMethod).value_or(kDefaultCompression);
    // The same codec under its old number; readers know the new one better.
    if (code == COMPRESSION_DEFLATE)
        code = COMPRESSION_ADOBE_DEFLATE;
    // The code is compared as a double, so 5.5 matches nothing instead of being cut down to LZW's
    // 5. A listed codec that this libtiff was built without gives nothing either, and writePage
    // then fails the page.
    for (int written : kWrittenCompressions) {
        if (code == written && TIFFIsCODECConfigured(static_cast<uint16_t>(written)))
            return written;
    }
    return std::nullopt;
}

bool writeTags(TIFF* tiff, const QImage& bitmap, int compression, int resolution_dpi, const QByteArray& dateTime)
{
    // Associated alpha means premultiplied colour, which must agree with the format that
    // tiffBitmap converts to.
    const uint16_t extraSamples[] = { EXTRASAMPLE_ASSOCALPHA };
    // TIFFSetField takes variable arguments, so each value must already have the type libtiff
    // reads for that tag; hence the casts to uint32_t and double. The strip height is a whole
    // number of rows: 2480 pixels take 9920 bytes a row, and 262144 / 9920 gives 26 rows. A row
    // longer than the strip size would give 0 and is raised to 1. The compression has to be set
    // before the predictor below, because that tag exists only once its codec is active.
    bool written = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(bitmap.width()))
        && TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(bitmap.height()))
        && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4)
        && TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extraSamples)
        && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB)
        && TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
        && TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT)
        && TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression)
        && TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<double>(resolution_dpi))
        && TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<double>(resolution_dpi))
        && TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) && TIFFSetField(tiff, TIFFTAG_SOFTWARE, "Vistrel")
        && TIFFSetField(tiff, TIFFTAG_DATETIME, dateTime.constData())
        && TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP,
            static_cast<uint32_t>(std::max<qsizetype>(1, kStripSize_bytes / bitmap.bytesPerLine())));
    // The horizontal predictor makes LZW and deflate several times smaller on photographs.
    if (written && (compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE))
        written = TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    return written;
}

// The page's bitmap as the TIFF holds it, at the paper size and resolution.
QImage tiffBitmap(const ExportPage& page, ExportGeometry& geometry)
{
    // Handed back through the parameter because writePage needs the resolution for the tags.
    geometry = exportGeometry(page.image.deviceIndependentSize(), page.options);
    const QImage drawn = CGImageWithSize(page.image, geometry.pixelSize);
    // TIFF keeps the samples in R, G, B, A byte order.
    return drawn.isNull() ? QImage() : drawn.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

bool writePage(TIFF* tiff, const ExportPage& page, const QByteArray& dateText)
{
    // Chosen before the picture is scaled, so an unsupported code fails without that work.
    const std::optional<int> compression = compressionFor(page.options);
    if (!compression) {
        qWarning("TIFF encoding failed: compression %s is not written",
            qUtf8Printable(page.options.value(NSImageCompressionMethod).toString()));
        return false;
    }
    ExportGeometry geometry;
    const QImage bitmap = tiffBitmap(page, geometry);
    if (bitmap.isNull())
        return false;
    bool written = writeTags(tiff, bitmap, *compression, geometry.resolution_dpi, dateText);
    // The rows go in order from the top, as compressed strips need them, and the first failed row
    // stops the loop.
    for (int row = 0; written && row < bitmap.height(); ++row)
        written = TIFFWriteScanline(tiff, const_cast<uchar*>(bitmap.constScanLine(row)), static_cast<uint32_t>(row), 0)
            == 1;
    // Ends this page's directory and starts an empty one, so the next page has to set all its tags
    // again.
    return written && TIFFWriteDirectory(tiff);
}

} // namespace

bool writeTIFFDocument(
    QIODevice& device, int pageCount, const std::function<ExportPage(int)>& pageAt, const QDateTime& dateTime)
{
    if (pageCount <= 0)
        return false;
    // The name serves only libtiff's messages. The address is passed as a QIODevice pointer, the
    // type that bufferOf casts the handle back to.
    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFClientOpen("vistrel", "w", &device, readBuffer, writeBuffer, seekBuffer,
        closeBuffer, sizeOfBuffer, mapNothing, unmapNothing));
    if (!tiff) {
        qWarning("TIFF encoding failed: cannot start the file");
        return false;
    }
    // Formatted once, so all pages carry the same time.
    const QByteArray dateText = dateTime.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1();
    for (int index = 0; index < pageCount; ++index) {
        if (!writePage(tiff.get(), pageAt(index), dateText)) {
            qWarning("TIFF encoding failed at page %d", index + 1);
            return false;
        }
    }
    tiff.reset();
    return true;
}

QByteArray TIFFDataWithProperties(const QImage& image, const ExportOptions& options, const QDateTime& dateTime)
{
    QByteArray tiffData;
    QBuffer buffer(&tiffData);
    buffer.open(QIODevice::ReadWrite);
    if (!writeTIFFDocument(
            buffer, 1,
            [&](int) {
                // Capturing by reference is enough, since writeTIFFDocument calls this only before
                // it returns.
                return ExportPage { image, options };
            },
            dateTime))
        return {};
    return tiffData;
}

} // namespace vistrel
