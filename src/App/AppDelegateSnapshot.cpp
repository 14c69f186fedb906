/*
 * Carries a snapshot from the request to the file on disk. A request sets two flags and asks the
 * current mode for a picture; when the picture arrives, the flags choose the region and whether to
 * ask for a name, then the canvas drawing is laid over the picture and the result is written as
 * JPEG. A saved picture appears as a thumbnail, and a click on it opens the file in playback mode.
 * The flags are shared members, so a later request overwrites those of one still waiting for its
 * picture.
 */
#include "App/AppDelegate.h"
#include "Platform/Foundation/LogCategories.h"

#include "App/MainView.h"
#include "App/SnapThumb.h"
#include "Canvas/OVNCanvasView.h"
#include "Core/FileNaming.h"
#include "Core/GeometryText.h"
#include "Core/OVNModeSwitch.h"
#include "Core/Settings.h"
#include "Export/ExportProperties.h"
#include "Export/ImageScaling.h"
#include "Export/JpegEncoding.h"
#include "Platform/Desktop/DialogService.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Playback/OVNModePlayback.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace vistrel {

namespace {

constexpr double kSnapshotJPEGQuality = 0.95;

// Pictures count y upwards from their bottom edge; QImage rows count downwards from the top.
QRect bottomLeftToImageRect(const QRect& rect, int imageHeight)
{
    // In a picture 100 rows high, a rectangle at y 10 with height 30 starts at row 100 - 10 - 30 =
    // 60.
    return QRect(rect.x(), imageHeight - rect.y() - rect.height(), rect.width(), rect.height());
}

} // namespace

void AppDelegate::makeStillSnap(QObject*)
{
    qCInfo(lcApp, "makeStillSnap");
    snapFullImage_ = false;
    // The modifiers of the event that asked, which is the one holding Alt down with the click.
    needPromptSaveFileName_ = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    if (currentMode_)
        currentMode_->requestImageGrab();
}

void AppDelegate::selfTimerTriggered(QObject*)
{
    qCInfo(lcApp, "selfTimerTriggered");
    // A timed shot opens no panel and takes the whole canvas, whereas a manual one takes the
    // active region. Both flags are set before the request, so that they hold when the picture
    // comes in.
    needPromptSaveFileName_ = false;
    snapFullImage_ = true;
    if (currentMode_)
        currentMode_->requestImageGrab();
}

void AppDelegate::imageGrabCompleted(const QImage& picture)
{
    qCInfo(lcApp, "imageGrabCompleted");
    if (!currentMode_)
        return;
    const QImage grabbed = currentMode_->postImageGrab(picture);
    if (grabbed.isNull())
        return;
    // The region is fixed before the save panel opens, so moving the view meanwhile does not
    // change the part that is saved. The drawing itself is rendered only after the panel closes.
    const QRectF region
        = snapFullImage_ ? QRectF(QPointF(0, 0), canvasView_->canvasSize()) : canvasView_->activeRegion();
    if (region.isEmpty())
        return;

    QUrl url;
    if (needPromptSaveFileName_) {
        SavePanelRequest request;
        request.message = tr("Save Image");
        request.allowedFileTypes = { QStringLiteral("jpg") };
        request.directory = settingObject(QStringLiteral("saveLocation")).toString();
        request.proposedName = datedFileName(QString(), QStringLiteral(".jpg"));
        request.canCreateDirectories = true;
        // A picture that arrives while the panel is open saves directly.
        needPromptSaveFileName_ = false;
        const std::optional<QString> path = dialogService().runSavePanel(window_.get(), request);
        // No path means that the panel was dismissed, and the picture is dropped without a
        // message.
        if (!path)
            return;
        url = QUrl::fromLocalFile(*path);
    } else {
        url = saveLocationURL(QString(), QStringLiteral(".jpg"));
    }
    const QImage composed = compositeImageWithCanvasRect(grabbed, region);
    if (!composed.isNull())
        saveImageToURL(composed, url);
}

// Cuts canvasRect out of the picture and lays the drawing over it. With a 1000 x 500 canvas and a
// 2000 x 1000 bitmap both scales are 2, so the rectangle (100, 50, 200 x 100) becomes 400 x 200
// pixels at x 200 and y (500 - 50 - 100) * 2 = 700 from the bottom. The drawing step turns that
// into image row 1000 - 700 - 200 = 100, which is 50 * 2.
QImage AppDelegate::compositeImageWithCanvasRect(const QImage& picture, QRectF canvasRect) const
{
    if (picture.isNull() || canvasRect.isEmpty())
        return QImage();
    const QImage overlay = canvasView_->createImageWithCanvasRect(canvasRect);
    const QImage bitmap = unscaledBitmapImageRep(picture);
    const QSizeF canvas = canvasView_->canvasSize();
    const double sx = bitmap.width() / canvas.width();
    const double sy = bitmap.height() / canvas.height();
    const QRect source(int(std::round(canvasRect.x() * sx)),
        int(std::round((canvas.height() - canvasRect.y() - canvasRect.height()) * sy)),
        int(std::round(canvasRect.width() * sx)), int(std::round(canvasRect.height() * sy)));
    qCInfo(lcApp, "resultRect = %s\n", qPrintable(rectDescription(source)));
    // A region that is not empty can still round to no pixels: a width of 0.2 at scale 2 gives
    // 0.4, which rounds to 0.
    if (source.isEmpty())
        return QImage();

    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        // Source mode copies the picture's pixels as they are, alpha included; the drawing is then
        // blended over them with SourceOver.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), bitmap, bottomLeftToImageRect(source, bitmap.height()));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Set only after the picture is drawn, as the picture is already in bitmap pixels and just
        // the overlay has to grow from canvas units.
        painter.scale(sx, sy);
        painter.drawImage(QPointF(0, 0), overlay);
    }
    // A new QImage does not take over the source's resolution, so it is copied to keep the
    // picture's physical size.
    result.setDotsPerMeterX(bitmap.dotsPerMeterX());
    result.setDotsPerMeterY(bitmap.dotsPerMeterY());
    qCInfo(lcApp, "resultImage = {%d, %d}\n", result.width(), result.height());
    return result;
}

void AppDelegate::saveImageToURL(const QImage& picture, const QUrl& url)
{
    const QByteArray data = JPEGDataWithProperties(
        unscaledBitmapImageRep(picture), { { NSImageCompressionFactor, kSnapshotJPEGQuality } });
    // An empty optional means the file was written; otherwise it holds the reason. Empty JPEG data
    // counts as a failure, so no empty file is written in its place.
    const std::optional<QString> failure = data.isEmpty()
        ? std::optional<QString>(QStringLiteral("the picture did not encode"))
        : writeFileAtomically(url.toLocalFile(), data);
    if (failure) {
        // A snapshot that is not on disk must not be confirmed as saved.
        qWarning("could not save %s: %s", qPrintable(url.toLocalFile()), qPrintable(*failure));
        showStatusImageTitleInfo(QStringLiteral("button_snapshoot.png"), tr("Save Image"),
            tr("Could not save %1").arg(fileInFolderText(url.toLocalFile())));
        return;
    }
    showSnapThumb(picture, url);
    showStatusImageTitleInfo(
        QStringLiteral("button_snapshoot.png"), tr("Save Image"), fileInFolderText(url.toLocalFile()));
}

QString AppDelegate::fileInFolderText(const QString& path)
{
    const QFileInfo file(path);
    return tr("%1 in %2", "a file name in a folder").arg(file.fileName(), folderDisplayName(file.absolutePath()));
}

void AppDelegate::showSnapThumb(const QImage& picture, const QUrl& file)
{
    // Created at the first saved picture and reused afterwards, with one connection, so a click
    // opens the file once.
    if (!snapThumb_) {
        snapThumb_ = new SnapThumb(mainView_->thumbLayer());
        connect(snapThumb_, &SnapThumb::clicked, this, &AppDelegate::showSavedPicture);
    }
    snapThumb_->showPicture(picture, file);
}

void AppDelegate::showSavedPicture(const QUrl& file)
{
    switchModeByID(kModePlayback);
    // The open mode may have refused to close, so the file is opened only if playback really
    // became the current mode.
    if (currentMode_ == modePlayback_)
        modePlayback_->openMediaFile(file);
}

} // namespace vistrel
