/*
 * Connects the canvas to picture files in two pairs of calls: a panel that yields a path, then a
 * function that reads or writes it. The panels only ask and touch no pixels; an empty optional
 * from either one tells the caller to stop. Reading reports failure as a null image and writing as
 * false, so the caller has to test both results.
 */
#include "Canvas/CanvasFiles.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/FileNaming.h"
#include "Core/Settings.h"
#include "Export/ImageScaling.h"
#include "Export/PngEncoding.h"
#include "Platform/Desktop/DialogService.h"
#include "Platform/Foundation/AtomicFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImageReader>
#include <QUrl>

namespace vistrel {

std::optional<QString> runCanvasImportPanel(QWidget* window)
{
    OpenPanelRequest request;
    request.message = QCoreApplication::translate("vistrel::OVNCanvasView", "Import image file");
    request.allowedFileTypes = { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("tif"), QStringLiteral("tiff") };
    // The panel answers with a list, but an import takes one picture, so only the first path is
    // used.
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
    // Beside the snapshots, where a teacher looks for what the lesson saved.
    request.directory = settingObject(QStringLiteral("saveLocation")).toString();
    request.allowedFileTypes = { QStringLiteral("png") };
    request.canCreateDirectories = true;
    return dialogService().runSavePanel(window, request);
}

QImage readCanvasImportImage(const QString& path)
{
    qCDebug(lcCanvas).noquote() << "URL=" + QUrl::fromLocalFile(path).toString();
    QImageReader reader(path);
    // Has to come before read(); otherwise the orientation stored in the file is ignored and a
    // photo taken sideways arrives sideways.
    reader.setAutoTransform(true);
    return reader.read();
}

bool writeCanvasExportImage(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return false;
    const QByteArray png = PNGDataWithProperties(unscaledBitmapImageRep(picture), ExportOptions());
    // A failed write is not reported to the user; it leaves no torn file.
    return !png.isEmpty() && !writeFileAtomically(path, png);
}

} // namespace vistrel
