#include "Platform/Player/PictureLoader.h"

#include "Platform/Player/BackgroundCall.h"

#include <QImageReader>

namespace vistrel {

PictureLoader::Result PictureLoader::load(const QString& path)
{
    QImageReader reader(path);
    // The camera's own pictures carry no turn, but photos from elsewhere often do.
    reader.setAutoTransform(true);
    Result result;
    result.picture = reader.read();
    if (result.picture.isNull())
        result.error = reader.errorString();
    return result;
}

void PictureLoader::loadAsynchronously(const QString& path, QObject* context, std::function<void(const Result&)> done)
{
    runInBackground<PictureLoader::Result>(
        context, [path] { return load(path); }, std::move(done));
}

} // namespace vistrel
