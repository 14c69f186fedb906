#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace vistrel {

class OcrProgressMonitor;

// One page of a searchable PDF: the JPEG stream that becomes its picture, and the resolution
// that turns the JPEG's pixels into the page's size (pixels × 72 / resolution points).
struct SearchablePdfPage {
    QByteArray jpeg;
    int resolution_dpi = 300;
};

struct SearchablePdf {
    enum class Status {
        Written,
        // The language data could not be loaded.
        LanguageNotLoaded,
        // Stopped through the monitor; no document.
        Cancelled,
        // A JPEG that does not decode, or the renderer could not write; reason says which.
        Failed,
    };
    Status status = Status::Failed;
    QByteArray pdf;
    QString reason;
};

// Writes a PDF whose pages show the JPEG streams byte for byte, each with an invisible text
// layer (render mode 3) placed word by word from the engine's layout: Tesseract's own PDF
// renderer, which copies a JPEG file named as the engine's input instead of re-encoding the
// picture. Blocks for the recognition of every page; run it off the GUI thread.
class SearchablePdfRenderer {
public:
    // Called on the rendering thread before each page is recognised, with its index.
    using PageHandler = std::function<void(int page)>;

    // The language is a code such as "eng" or codes joined by "+".
    SearchablePdfRenderer(QString dataPath, QString language);

    // The monitor (optional, one for the whole document) reports each page's progress and
    // stops the document once cancelled.
    SearchablePdf render(const std::vector<SearchablePdfPage>& pages, OcrProgressMonitor* monitor = nullptr,
        const PageHandler& onPage = {}) const;

private:
    QString dataPath_;
    QString language_;
};

} // namespace vistrel
