#pragma once

#include "Export/ExportProperties.h"

#include <QImage>
#include <QString>

#include <optional>

namespace vistrel {

class OcrProgressMonitor;

// What a searchable PDF recognises its text with.
struct TextRecognitionChoice {
    // Tesseract's language data folder.
    QString dataPath;
    // A code such as "eng", or two joined by "+".
    QString language;
};

// One page to encode and write: what the export panel hands to the background queue.
struct ImageExportJob {
    QImage image;
    // A code of kExportFormatTable.
    qint64 format = 0;
    ExportOptions options;
    QString path;
    // For a PDF: an invisible text layer over the page, recognised in these languages.
    std::optional<TextRecognitionChoice> recognition;
};

struct ImageExportOutcome {
    enum class Status {
        Written,
        UnknownFormat,
        // The encoder gave no data.
        EncodingFailed,
        // The recognition's language data did not load; nothing written.
        LanguageNotLoaded,
        // Stopped during recognition; nothing written.
        Cancelled,
        // Nothing is left under the path; reason says why.
        WriteFailed,
    };
    Status status = Status::EncodingFailed;
    QString reason;
    qint64 bytesWritten = 0;
};

// Encodes the page with the format's encoder and writes it atomically: into a temporary file in
// the same folder, renamed over the path only once every byte is on disk, so a failure leaves
// no file (and no partial one) under the path. The monitor (optional) follows and stops a
// searchable PDF's recognition. Blocks; run it off the GUI thread.
// Writes the data atomically under the path, as runImageExportJob does; any thread.
ImageExportOutcome writeExportFile(const QString& path, const QByteArray& data);

ImageExportOutcome runImageExportJob(const ImageExportJob& job, OcrProgressMonitor* monitor = nullptr);

} // namespace vistrel
