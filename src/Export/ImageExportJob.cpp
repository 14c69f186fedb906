#include "Export/ImageExportJob.h"

#include "Export/ExportPanelTables.h"
#include "Export/JpegEncoding.h"
#include "Export/PdfEncoding.h"
#include "Export/PngEncoding.h"
#include "Export/TiffEncoding.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace vistrel {

namespace {

QByteArray encode(const ImageExportJob& job)
{
    switch (job.format) {
    case kExportFormatPDF:
        return PDFDataWithProperties(job.image, job.options);
    case kExportFormatTIFF:
        return TIFFDataWithProperties(job.image, job.options);
    case kExportFormatJPEG:
        return JPEGDataWithProperties(job.image, job.options);
    case kExportFormatPNG:
        return PNGDataWithProperties(job.image, job.options);
    default:
        return {};
    }
}

} // namespace

ImageExportOutcome runImageExportJob(const ImageExportJob& job)
{
    using Status = ImageExportOutcome::Status;
    if (!isKnownExportFormat(job.format))
        return { Status::UnknownFormat, {}, 0 };
    const QByteArray data = encode(job);
    if (data.isEmpty())
        return { Status::EncodingFailed, {}, 0 };

    // QSaveFile never falls back to writing the target in place unless told to.
    QSaveFile file(job.path);
    if (!file.open(QIODevice::WriteOnly))
        return { Status::WriteFailed, file.errorString(), 0 };
    if (file.write(data) != data.size()) {
        // On a full disk Qt reports a short write without an error, and would even commit it.
        const QString reason = file.error() == QFileDevice::NoError ? QString::fromLocal8Bit(std::strerror(ENOSPC)) : file.errorString();
        file.cancelWriting();
        return { Status::WriteFailed, reason, 0 };
    }
    if (!file.commit())
        return { Status::WriteFailed, file.errorString(), 0 };
    return { Status::Written, {}, data.size() };
}

} // namespace vistrel
