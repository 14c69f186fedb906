/*
 * Opens a picture file and gives either the upright picture or a translated reason. The cheap
 * checks come first: the file, its length, then the pixel count from the header. Only then is the
 * picture decoded, by the direct JPEG route where it applies and otherwise by Qt's reader, which
 * also takes over whenever the direct route gives a null picture.
 */
#include "Scanner/ScannerPictureFile.h"

#include "Platform/Codec/JpegDecoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vistrel {

namespace {
// A free function has no tr() of its own, so the context is named here; the translations are
// looked up under this exact string.
QString tr(const char* text)
{
    return QCoreApplication::translate("vistrel::ScannerPictureFile", text);
}

// A camera's 12-megapixel JPEG decodes several times faster through TurboJPEG than through
// Qt's reader; anything else, or a photo that must be turned upright, goes to Qt.
QImage decodedUprightJpeg(const QString& path, QImageReader& reader)
{
    if (reader.format() != "jpeg" || reader.transformation() != QImageIOHandler::TransformationNone)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const std::span<const std::uint8_t> jpeg(
        reinterpret_cast<const std::uint8_t*>(data.constData()), size_t(data.size()));
    JpegDecoder decoder;
    JpegImageInfo info;
    if (decoder.readHeader(jpeg, info) != JpegStatus::Ok)
        return {};
    QImage picture(info.width, info.height, QImage::Format_RGB32);
    // The QImage is null when its memory cannot be had, so this is tested before bits() is written
    // to.
    if (picture.isNull()
        || decoder.decodeBgra(jpeg, picture.bits(), info.width, info.height, size_t(picture.bytesPerLine()))
            != JpegStatus::Ok)
        return {};
    return picture;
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
    // The limit is in megabytes and a pixel counts as 4 bytes: 256 gives 67,108,864 pixels, shown
    // as 67 megapixels.
    const double limitPixels = double(QImageReader::allocationLimit()) * 1024 * 1024 / 4;
    // Some files do not tell their size before they are read; those go on to the decoders.
    if (size.isValid() && double(size.width()) * size.height() > limitPixels)
        return { {},
            tr("The picture is %1 × %2 pixels; at most %3 megapixels can be opened.")
                .arg(size.width())
                .arg(size.height())
                .arg(int(limitPixels / 1e6)) };
    QImage picture = decodedUprightJpeg(path, reader);
    if (picture.isNull())
        picture = reader.read();
    if (picture.isNull())
        return { {}, tr("The file is not a PNG, JPEG or TIFF picture that can be read.") };
    return { picture, {} };
}

} // namespace vistrel
