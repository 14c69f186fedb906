#pragma once

#include "Export/ExportProperties.h"

#include <QImage>
#include <QString>

namespace vistrel {

// One page to encode and write: what the export panel hands to the background queue.
struct ImageExportJob {
    QImage image;
    // A code of kExportFormatTable.
    qint64 format = 0;
    ExportOptions options;
    QString path;
};

struct ImageExportOutcome {
    enum class Status {
        Written,
        UnknownFormat,
        // The encoder gave no data.
        EncodingFailed,
        // Nothing is left under the path; reason says why.
        WriteFailed,
    };
    Status status = Status::EncodingFailed;
    QString reason;
    qint64 bytesWritten = 0;
};

// Encodes the page with the format's encoder and writes it atomically: into a temporary file in
// the same folder, renamed over the path only once every byte is on disk, so a failure leaves
// no file (and no partial one) under the path. Blocks; run it off the GUI thread.
ImageExportOutcome runImageExportJob(const ImageExportJob& job);

} // namespace vistrel
