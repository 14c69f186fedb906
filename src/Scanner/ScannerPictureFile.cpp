#include "Scanner/ScannerPictureFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace vistrel {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("vistrel::ScannerPictureFile", text);
}
} // namespace

ScannerPictureFile::Result ScannerPictureFile::read(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return { {}, tr("The file is no longer there.") };
    if (info.size() == 0)
        return { {}, tr("The file is empty.") };
    QImageReader reader(path);
    // Photos from a phone are stored sideways with an orientation tag.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const double limitPixels = double(QImageReader::allocationLimit()) * 1024 * 1024 / 4;
    if (size.isValid() && double(size.width()) * size.height() > limitPixels)
        return { {}, tr("The picture is %1 × %2 pixels; at most %3 megapixels can be opened.").arg(size.width()).arg(size.height()).arg(int(limitPixels / 1e6)) };
    QImage picture = reader.read();
    if (picture.isNull())
        return { {}, tr("The file is not a PNG, JPEG or TIFF picture that can be read.") };
    return { picture, {} };
}

} // namespace vistrel
