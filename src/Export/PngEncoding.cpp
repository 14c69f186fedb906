#include "Export/PngEncoding.h"

#include "Export/ImageScaling.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtDebug>

namespace vistrel {

namespace {

constexpr double kMetersPerInch = 0.0254;

} // namespace

QByteArray PNGDataWithProperties(const QImage& image, const ExportOptions& options)
{
    const ExportGeometry geometry = exportGeometry(image.deviceIndependentSize(), options);
    QImage bitmap = CGImageWithSize(image, geometry.pixelSize);
    if (bitmap.isNull())
        return {};
    const int dotsPerMeter = qRound(geometry.resolution_dpi / kMetersPerInch);
    bitmap.setDotsPerMeterX(dotsPerMeter);
    bitmap.setDotsPerMeterY(dotsPerMeter);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(bitmap)) {
        qWarning("PNG encoding failed: %s", qUtf8Printable(writer.errorString()));
        return {};
    }
    return png;
}

} // namespace vistrel
