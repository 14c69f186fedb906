#pragma once

#include "Export/ImageExportJob.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vistrel {

class OcrProgressMonitor;

// A scan session's pages written as one PDF: each page made as the one-page export makes it,
// at the paper (shrunk to each page's proportions when keepAspect), searchable when
// recognition is given. The pages are read from their files one at a time.
struct ScanDocumentJob {
    // The page files in document order.
    QStringList pagePaths;
    // Resolution and quality; the paper comes from paper_in.
    ExportOptions options;
    QSizeF paper_in;
    bool keepAspect = true;
    QString path;
    std::optional<TextRecognitionChoice> recognition;
};

// Blocks; run it off the GUI thread. The monitor (optional) follows and stops the recognition;
// onPage (optional) is called with each page's index as its turn comes.
ImageExportOutcome runScanDocumentJob(
    const ScanDocumentJob& job, OcrProgressMonitor* monitor = nullptr, const std::function<void(int)>& onPage = {});

} // namespace vistrel
