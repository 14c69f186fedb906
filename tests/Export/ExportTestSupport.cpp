/*
 * Builds the four-colour test picture and reads encoded files back through libjpeg, libtiff and
 * the external poppler programs. The JPEG reader works from memory, while the TIFF and PDF readers
 * first write the bytes into a temporary folder that goes away when the function returns. The pdf
 * helpers at the end all go through runPoppler and pick their values out of the text it returns.
 * The readers and runPoppler report failure as an empty optional, which the pdf helpers turn into
 * an empty string or list. No state is kept between calls.
 */
#include "Export/ExportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <tiffio.h>

namespace vistrel::test {

namespace {

// libjpeg only sees the base part. It must stay the first member, because jumpOnError casts the
// pointer it gets back to the whole struct to reach the jump buffer.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// An error_exit handler must not return to libjpeg, and the default one ends the process. The jump
// lands in the setjmp of readJpegInfo, so it may only be used while that call is active.
void jumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

} // namespace

QImage quadrantPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    // With an odd size the right and bottom quadrants get the extra pixel: a width of 201 gives
    // 100 columns on the left and 101 on the right.
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool right = x >= halfWidth;
            const bool bottom = y >= halfHeight;
            picture.setPixel(x, y, bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft));
        }
    }
    return picture;
}

bool nearColor(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

std::optional<JpegInfo> readJpegInfo(const QByteArray& jpeg)
{
    // Zeroed, so that the destroy call in the error branch finds nothing to release if creation
    // itself fails.
    jpeg_decompress_struct info {};
    JpegErrorManager errors {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    JpegInfo result;
    // This must come before the first libjpeg call that can fail. It returns 0 now and 1 when
    // jumpOnError comes back here.
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(
        &info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    result.size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    result.densityUnit = info.density_unit;
    result.density = QSize(info.X_density, info.Y_density);
    result.progressive = info.progressive_mode;
    // Slot 0 is the one libjpeg's encoder gives to luminance by default. The pointer is null when
    // the file defines no such table, and the result then keeps its zeros.
    if (info.quant_tbl_ptrs[0]) {
        for (int i = 0; i < 64; ++i)
            result.luminanceQuantization[static_cast<std::size_t>(i)] = info.quant_tbl_ptrs[0]->quantval[i];
    }
    jpeg_destroy_decompress(&info);
    return result;
}

std::array<unsigned, 64> standardLuminanceTable(int quality)
{
    // Annex K of the JPEG standard, in the natural order libjpeg keeps its tables in.
    static constexpr std::array<unsigned, 64> kLuminance { 16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60,
        55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35,
        55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99 };
    // Quality 50 gives a scale of 100 and leaves the table as it is. Quality 95 gives 10, so 16
    // becomes (160 + 50) / 100 = 2. Quality 100 gives 0, and the clamp lifts every entry to 1. The
    // quality must be at least 1, since it divides.
    const long scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    std::array<unsigned, 64> table {};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<unsigned>(std::clamp((kLuminance[i] * scale + 50) / 100, 1L, 255L));
    return table;
}

std::optional<TiffInfo> readTiffInfo(const QByteArray& tiffData)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("read.tiff");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(tiffData) != tiffData.size())
        return std::nullopt;
    // Flushes what QFile still buffers, or libtiff could find a truncated file.
    file.close();

    // Declared after the folder and so closed before the folder is removed.
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.toLocal8Bit().constData(), "r"), TIFFClose);
    if (!tiff)
        return std::nullopt;
    TiffInfo info;
    // TIFFGetField is variadic and writes through bare pointers, so these types must match what
    // libtiff stores for each tag. A tag that is absent leaves its zero in place.
    uint32_t width = 0, height = 0;
    uint16_t compression = 0, predictor = 0, samples = 0, unit = 0;
    char* software = nullptr;
    char* dateTime = nullptr;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff.get(), TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &info.xResolution);
    TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &info.yResolution);
    if (TIFFGetField(tiff.get(), TIFFTAG_SOFTWARE, &software))
        info.software = QString::fromLatin1(software);
    if (TIFFGetField(tiff.get(), TIFFTAG_DATETIME, &dateTime))
        info.dateTime = QString::fromLatin1(dateTime);
    // Only the codecs with a predictor answer for it.
    if (compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE)
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PREDICTOR, &predictor);
    info.size = QSize(static_cast<int>(width), static_cast<int>(height));
    info.compression = compression;
    info.predictor = predictor;
    info.samplesPerPixel = samples;
    info.resolutionUnit = unit;

    // libtiff's RGBA reader gives ABGR words with R in the lowest byte, unassociated alpha.
    QImage pixels(info.size, QImage::Format_RGBA8888);
    // Four bytes per pixel leave no padding between rows, so libtiff can fill the image as one
    // block. Without the top-left orientation it would put the bottom row first.
    if (!TIFFReadRGBAImageOriented(
            tiff.get(), width, height, reinterpret_cast<uint32_t*>(pixels.bits()), ORIENTATION_TOPLEFT, 0))
        return std::nullopt;
    info.pixels = pixels.convertToFormat(QImage::Format_ARGB32);
    return info;
}

std::optional<PopplerRun> runPoppler(const QString& program, const QByteArray& pdf, const QStringList& arguments)
{
    QTemporaryDir folder;
    const QString pdfPath = folder.filePath("page.pdf");
    const QString extractDir = folder.filePath("extracted");
    QDir().mkpath(extractDir);
    QFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return std::nullopt;
    file.close();

    QStringList resolved;
    // Taken by value because replace changes the string in place. A placeholder may be part of a
    // longer argument, such as "%DIR%/image".
    for (QString argument : arguments)
        resolved << argument.replace("%PDF%", pdfPath).replace("%DIR%", extractDir);
    QProcess process;
    process.start(program, resolved);
    // The wait also fails when the program cannot be started, so a missing tool gives the same
    // empty result as a failed run.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    PopplerRun run;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    const QDir extracted(extractDir);
    // Sorted by name and read now, before the temporary folder is removed.
    for (const QString& name : extracted.entryList(QDir::Files, QDir::Name)) {
        QFile out(extracted.filePath(name));
        if (out.open(QIODevice::ReadOnly))
            run.extractedFiles << out.readAll();
    }
    return run;
}

QString pdfPageSize(const QByteArray& pdf)
{
    const auto run = runPoppler("pdfinfo", pdf, { "%PDF%" });
    if (!run)
        return {};
    const QRegularExpressionMatch match = QRegularExpression(R"(Page size:\s+(.*) pts)").match(run->output);
    return match.hasMatch() ? match.captured(1) : QString();
}

QStringList pdfPageSizes(const QByteArray& pdf)
{
    // Given a page range, pdfinfo prints a "Page 1 size:" line for each page in place of the
    // single "Page size:" line, hence the different pattern.
    const auto run = runPoppler("pdfinfo", pdf, { "-f", "1", "-l", "1000", "%PDF%" });
    QStringList sizes;
    if (!run)
        return sizes;
    auto matches = QRegularExpression(R"(Page\s+\d+ size:\s+(\S+ x \S+) pts)").globalMatch(run->output);
    while (matches.hasNext())
        sizes << matches.next().captured(1);
    return sizes;
}

QList<QStringList> pdfImageList(const QByteArray& pdf)
{
    const auto run = runPoppler("pdfimages", pdf, { "-list", "%PDF%" });
    QList<QStringList> images;
    if (!run)
        return images;
    const QStringList lines = run->output.split('\n', Qt::SkipEmptyParts);
    // The first two lines are the column titles and a row of dashes.
    for (qsizetype i = 2; i < lines.size(); ++i)
        images << lines[i].split(' ', Qt::SkipEmptyParts);
    return images;
}

} // namespace vistrel::test
