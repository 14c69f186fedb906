/*
 * Turns one export job into bytes in memory, then puts those bytes on disk in one atomic step. A
 * job passes the format check, goes to the encoder that its format code selects, and reaches the
 * disk only if that encoder returned data, so a failed or cancelled encoding never touches the
 * path. A PDF job that carries recognition settings takes a separate route through the text
 * renderer. The first stage that does not succeed decides the outcome.
 */
#include "Export/ImageExportJob.h"

#include "Export/ExportPanelTables.h"
#include "Export/JpegEncoding.h"
#include "Export/PdfEncoding.h"
#include "Export/PngEncoding.h"
#include "Export/TiffEncoding.h"
#include "OCR/SearchablePdfRenderer.h"
#include "Platform/Foundation/AtomicFile.h"

#include <QtDebug>

namespace vistrel {

namespace {

// A default one means EncodingFailed, so the bare returns below need no status of their own.
struct Encoded {
    ImageExportOutcome::Status status = ImageExportOutcome::Status::EncodingFailed;
    QByteArray data;
    QString reason;
};

// The page's JPEG, exactly as the plain PDF embeds it, under the recognised text.
Encoded searchablePdf(const ImageExportJob& job, OcrProgressMonitor* monitor)
{
    using Status = ImageExportOutcome::Status;
    SearchablePdfPage page;
    page.jpeg = JPEGDataWithProperties(job.image, job.options);
    // Read by the same function that sized the JPEG, so the page and its picture agree on the dots
    // per inch.
    page.resolution_dpi = exportResolution(job.options);
    if (page.jpeg.isEmpty())
        return {};
    const SearchablePdfRenderer renderer(job.recognition->dataPath, job.recognition->language);
    const SearchablePdf pdf = renderer.render({ page }, monitor);
    switch (pdf.status) {
    case SearchablePdf::Status::Written:
        return { Status::Written, pdf.pdf, {} };
    case SearchablePdf::Status::LanguageNotLoaded:
        return { Status::LanguageNotLoaded, {}, {} };
    case SearchablePdf::Status::Cancelled:
        return { Status::Cancelled, {}, {} };
    case SearchablePdf::Status::Failed:
        break;
    }
    qWarning("Searchable PDF failed: %s", qUtf8Printable(pdf.reason));
    return {};
}

Encoded encode(const ImageExportJob& job, OcrProgressMonitor* monitor)
{
    // Has to come before the switch, where the same format code gives the plain PDF without text.
    if (job.format == kExportFormatPDF && job.recognition)
        return searchablePdf(job, monitor);
    QByteArray data;
    switch (job.format) {
    case kExportFormatPDF:
        data = PDFDataWithProperties(job.image, job.options);
        break;
    case kExportFormatTIFF:
        data = TIFFDataWithProperties(job.image, job.options);
        break;
    case kExportFormatJPEG:
        data = JPEGDataWithProperties(job.image, job.options);
        break;
    case kExportFormatPNG:
        data = PNGDataWithProperties(job.image, job.options);
        break;
    default:
        break;
    }
    // Written is provisional here: these encoders signal failure by empty data, which
    // runImageExportJob turns into EncodingFailed.
    return { ImageExportOutcome::Status::Written, data, {} };
}

} // namespace

ImageExportOutcome runImageExportJob(const ImageExportJob& job, OcrProgressMonitor* monitor)
{
    using Status = ImageExportOutcome::Status;
    if (!isKnownExportFormat(job.format))
        return { Status::UnknownFormat, {}, 0 };
    const Encoded encoded = encode(job, monitor);
    if (encoded.status != Status::Written)
        return { encoded.status, encoded.reason, 0 };
    if (encoded.data.isEmpty())
        return { Status::EncodingFailed, {}, 0 };
    return writeExportFile(job.path, encoded.data);
}

ImageExportOutcome writeExportFile(const QString& path, const QByteArray& data)
{
    using Status = ImageExportOutcome::Status;
    // A reason comes back only on failure, so an empty optional means the file is in place.
    if (const std::optional<QString> reason = writeFileAtomically(path, data))
        return { Status::WriteFailed, *reason, 0 };
    return { Status::Written, {}, data.size() };
}

} // namespace vistrel
