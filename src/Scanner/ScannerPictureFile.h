#pragma once

#include <QImage>
#include <QString>

namespace vistrel {

// Reads a picture file for scanning. A file that is gone, empty, not a picture, corrupt or
// larger than the bitmap cap gives a null picture and a reason the user can act on. GUI thread
// (the reason is translated).
class ScannerPictureFile {
public:
    struct Result {
        QImage picture;
        // Empty when the picture was read.
        QString reason;
    };

    static Result read(const QString& path);
};

} // namespace vistrel
