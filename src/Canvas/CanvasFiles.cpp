#include "Canvas/CanvasFiles.h"

#include "Core/FileNaming.h"
#include "Export/ImageScaling.h"
#include "Export/PngEncoding.h"
#include "Platform/Desktop/DialogService.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QUrl>

namespace vistrel {

std::optional<QString> runCanvasImportPanel(QWidget* window)
{
    OpenPanelRequest request;
    request.message = QCoreApplication::translate("vistrel::OVNCanvasView", "Import image file");
    request.allowedFileTypes = { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff") };
    const QStringList chosen = dialogService().runOpenPanel(window, request);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

std::optional<QString> runCanvasExportPanel(QWidget* window)
{
    SavePanelRequest request;
    request.message = QCoreApplication::translate("vistrel::OVNCanvasView", "Export image file");
    request.proposedName = datedFileName(QString(), QStringLiteral(".png"));
    request.allowedFileTypes = { QStringLiteral("png") };
    request.canCreateDirectories = true;
    return dialogService().runSavePanel(window, request);
}

QImage readCanvasImportImage(const QString& path)
{
    qDebug().noquote() << "URL=" + QUrl::fromLocalFile(path).toString();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

bool writeCanvasExportImage(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return false;
    const QByteArray png = PNGDataWithProperties(unscaledBitmapImageRep(picture), ExportOptions());
    QFile file(path);
    // A failed write is not reported to the user.
    return !png.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size();
}

} // namespace vistrel
