#pragma once

#include "Export/ExportDocument.h"

#include <QStringList>

namespace vistrel {

// The scan session's pages as the export panel writes them: one PDF or multi-page TIFF of the
// page files as they were when the export was asked for. GUI thread; the work it makes runs
// on the export queue.
class ScanSessionDocument : public ExportDocument {
public:
    explicit ScanSessionDocument(QStringList pagePaths);

    int pageCount() const override { return static_cast<int>(pagePaths_.size()); }
    ImageExportRunner::Work workFor(const ExportDocumentChoice& choice) const override;

private:
    QStringList pagePaths_;
};

} // namespace vistrel
