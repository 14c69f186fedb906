/*
 * Turns the page paths and the panel's choices into an export job; workFor() copies both into a
 * callable that passes them to runScanDocumentJob() when it runs, so the work does not refer back
 * to this object.
 */
#include "Scanner/ScanSessionDocument.h"

#include "Scanner/ScanDocumentExport.h"

namespace vistrel {

ScanSessionDocument::ScanSessionDocument(QStringList pagePaths)
    : pagePaths_(std::move(pagePaths))
{
}

ImageExportRunner::Work ScanSessionDocument::workFor(const ExportDocumentChoice& choice) const
{
    ScanDocumentJob job;
    job.pagePaths = pagePaths_;
    job.format = choice.job.format;
    job.options = choice.job.options;
    job.paper_in = choice.paper_in;
    job.keepAspect = choice.keepAspect;
    job.path = choice.job.path;
    job.recognition = choice.job.recognition;
    return [job = std::move(job)](OcrProgressMonitor* monitor, const std::function<void(int)>& onPage) {
        return runScanDocumentJob(job, monitor, onPage);
    };
}

} // namespace vistrel
