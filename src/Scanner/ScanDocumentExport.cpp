#include "Scanner/ScanDocumentExport.h"

#include "Export/ExportPanelTables.h"
#include "Export/JpegEncoding.h"
#include "Export/PdfEncoding.h"
#include "Export/TiffEncoding.h"
#include "OCR/SearchablePdfRenderer.h"
#include "Scanner/PageReadAhead.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace vistrel {

namespace {

// Pages read ahead of their turn, besides the one being encoded: a 12-megapixel page is 48 MB
// decoded, and reading one takes about twice as long as encoding it.
constexpr int kPagesReadAhead = 2;

// The options of one page: the paper, at the page's proportions when asked.
ExportOptions pageOptions(const ScanDocumentJob& job, const QImage& page)
{
    ExportOptions options = job.options;
    setExportMediaSize(
        options, job.keepAspect ? paperAtPageProportions(job.paper_in, page.deviceIndependentSize()) : job.paper_in);
    return options;
}

ImageExportOutcome searchableDocument(
    const ScanDocumentJob& job, OcrProgressMonitor* monitor, const std::function<void(int)>& onPage)
{
    using Status = ImageExportOutcome::Status;
    std::vector<SearchablePdfPage> pages;
    pages.reserve(static_cast<size_t>(job.pagePaths.size()));
    PageReadAhead reader(job.pagePaths, kPagesReadAhead);
    for (qsizetype index = 0; index < job.pagePaths.size(); ++index) {
        const QImage page = reader.takeNext();
        if (page.isNull())
            return { Status::EncodingFailed, QStringLiteral("a page cannot be read"), 0 };
        const ExportOptions options = pageOptions(job, page);
        pages.push_back({ JPEGDataWithProperties(page, options), exportResolution(options) });
        if (pages.back().jpeg.isEmpty())
            return { Status::EncodingFailed, {}, 0 };
    }
    const SearchablePdf pdf
        = SearchablePdfRenderer(job.recognition->dataPath, job.recognition->language).render(pages, monitor, onPage);
    switch (pdf.status) {
    case SearchablePdf::Status::Written:
        return writeExportFile(job.path, pdf.pdf);
    case SearchablePdf::Status::LanguageNotLoaded:
        return { Status::LanguageNotLoaded, {}, 0 };
    case SearchablePdf::Status::Cancelled:
        return { Status::Cancelled, {}, 0 };
    case SearchablePdf::Status::Failed:
        break;
    }
    return { Status::EncodingFailed, pdf.reason, 0 };
}

// Pages are asked for one at a time and in order, as the encoders want them; `readable` turns
// false at the first page that cannot be read.
std::function<ExportPage(int)> pageReader(
    const ScanDocumentJob& job, const std::function<void(int)>& onPage, bool& readable)
{
    auto pages = std::make_shared<PageReadAhead>(job.pagePaths, kPagesReadAhead);
    return [&job, &onPage, &readable, pages](int index) {
        if (onPage)
            onPage(index);
        const QImage page = pages->takeNext();
        readable = readable && !page.isNull();
        return ExportPage { page, pageOptions(job, page) };
    };
}

// Written straight into a temporary file beside the target, so that only one page is in
// memory, and renamed over the path once complete. libtiff reads back what it wrote while
// linking the pages, which QSaveFile does not allow.
ImageExportOutcome tiffDocument(const ScanDocumentJob& job, const std::function<void(int)>& onPage)
{
    using Status = ImageExportOutcome::Status;
    const QFileInfo target(job.path);
    QTemporaryFile file(target.dir().filePath(QStringLiteral(".%1-XXXXXX").arg(target.fileName())));
    if (!file.open())
        return { Status::WriteFailed, file.errorString(), 0 };
    bool readable = true;
    const bool encoded
        = writeTIFFDocument(file, static_cast<int>(job.pagePaths.size()), pageReader(job, onPage, readable));
    const bool flushed = file.flush() && ::fsync(file.handle()) == 0;
    if (!flushed || file.error() != QFileDevice::NoError) {
        // On a full disk Qt may report a short write without an error.
        const QString reason
            = file.error() == QFileDevice::NoError ? QString::fromLocal8Bit(std::strerror(ENOSPC)) : file.errorString();
        return { Status::WriteFailed, reason, 0 };
    }
    if (!encoded)
        return { Status::EncodingFailed, readable ? QString() : QStringLiteral("a page cannot be read"), 0 };
    file.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const qint64 size = file.size();
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(job.path).constData()) != 0)
        return { Status::WriteFailed, QString::fromLocal8Bit(std::strerror(errno)), 0 };
    file.setAutoRemove(false);
    return { Status::Written, {}, size };
}

} // namespace

ImageExportOutcome runScanDocumentJob(
    const ScanDocumentJob& job, OcrProgressMonitor* monitor, const std::function<void(int)>& onPage)
{
    using Status = ImageExportOutcome::Status;
    if (job.pagePaths.isEmpty())
        return { Status::EncodingFailed, QStringLiteral("the document has no pages"), 0 };
    if (job.format == kExportFormatTIFF)
        return tiffDocument(job, onPage);
    if (job.format != kExportFormatPDF)
        return { Status::UnknownFormat, {}, 0 };
    if (job.recognition)
        return searchableDocument(job, monitor, onPage);
    // Each page's options differ by its proportions; the PDF asks for one page at a time.
    bool readable = true;
    const QByteArray pdf
        = PDFDocumentWithProperties(static_cast<int>(job.pagePaths.size()), pageReader(job, onPage, readable));
    if (pdf.isEmpty())
        return { Status::EncodingFailed, readable ? QString() : QStringLiteral("a page cannot be read"), 0 };
    return writeExportFile(job.path, pdf);
}

} // namespace vistrel
