#pragma once

#include "Export/ImageExportJob.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vistrel {

class OcrProgressMonitor;

// A scan session's pages written as one PDF or one multi-page TIFF: each page made as the
// one-page export makes it, at the paper (shrunk to each page's proportions when keepAspect), a
// PDF searchable when recognition is given. The pages are read from their files one at a time.
struct ScanDocumentJob {
    // The page files in document order.
    QStringList pagePaths;
    // kExportFormatPDF or kExportFormatTIFF; any other is refused as UnknownFormat.
    qint64 format = -1;
    // Resolution and quality; the paper comes from paper_in.
    ExportOptions options;
    QSizeF paper_in;
    bool keepAspect = true;
    QString path;
    std::optional<TextRecognitionChoice> recognition;
};

// Blocks; run it off the GUI thread. The file appears under the path only once complete. The monitor (optional) follows
// and stops the recognition; onPage (optional) is called with each page's index as its turn comes.
ImageExportOutcome runScanDocumentJob(
    const ScanDocumentJob& job, OcrProgressMonitor* monitor = nullptr, const std::function<void(int)>& onPage = {});

} // namespace vistrel
