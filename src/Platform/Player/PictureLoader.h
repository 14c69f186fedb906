#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

namespace vistrel {

// Decodes a picture file (JPEG, PNG, TIFF, BMP, whatever Qt's image readers take) on a worker
// thread, so that a large scan does not stall the window.
class PictureLoader {
public:
    struct Result {
        QImage picture;
        // Qt's reason when `picture` is null.
        QString error;
    };
    static Result load(const QString& path);
    // `done` runs on the GUI thread, and not at all when `context` is gone by then.
    static void loadAsynchronously(const QString& path, QObject* context, std::function<void(const Result&)> done);
};

} // namespace vistrel
