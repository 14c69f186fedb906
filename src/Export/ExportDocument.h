#pragma once

#include "Export/ImageExportJob.h"
#include "Export/ImageExportRunner.h"

#include <QSizeF>

namespace vistrel {

// What the export panel chose for a document: the one-page job without its picture (format,
// options, path, recognition), the paper and whether each page keeps its proportions on it.
struct ExportDocumentChoice {
    ImageExportJob job;
    QSizeF paper_in;
    bool keepAspect = true;
};

// A document of many pages that the export panel writes as one file. GUI thread.
class ExportDocument {
public:
    virtual ~ExportDocument() = default;

    virtual int pageCount() const = 0;
    // The work that writes the document as chosen; it runs on the export queue, so it holds
    // what it needs by value.
    virtual ImageExportRunner::Work workFor(const ExportDocumentChoice& choice) const = 0;
};

} // namespace vistrel
