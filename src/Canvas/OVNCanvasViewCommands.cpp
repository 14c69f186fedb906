// The editing commands of the canvas: tools, clean, copy, cut, select all, import and export.
#include "Canvas/OVNCanvasUndoGroup.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNImage.h"
#include "Canvas/OVNSelection.h"

#include "Core/FileNaming.h"
#include "Export/ImageScaling.h"
#include "Export/PngEncoding.h"
#include "Platform/Desktop/DialogService.h"
#include "Platform/Foundation/AtomicFile.h"

#include <QDebug>
#include <QImageReader>
#include <QUrl>

namespace vistrel {

void OVNCanvasView::canvasChangeTool(int tool)
{
    OVNCanvasUndoGroup group(*history_);
    finishCurrentGraphic(OVNFinish::Paint);
    setPencilRect({});
    setCanvasTool(tool == canvasTool_ ? kCanvasToolNone : tool);
}

void OVNCanvasView::canvasClean()
{
    OVNCanvasUndoGroup group(*history_);
    const QRectF region = dynamic_cast<OVNSelection*>(currentGraphic_.get()) ? currentGraphic_->bounds() : canvasRect();
    if (!region.isEmpty()) {
        registerUndoImage();
        canvasClearRect(region);
    }
    finishCurrentGraphic(OVNFinish::Discard);
}

void OVNCanvasView::canvasCopy()
{
    if (!currentGraphic_) {
        return;
    }
    OVNCanvasUndoGroup group(*history_);
    if (dynamic_cast<OVNSelection*>(currentGraphic_.get())) {
        const QRectF selected = currentGraphic_->bounds();
        finishCurrentGraphic(OVNFinish::Discard);
        setCurrentGraphic(createGraphicWithCanvasRect(selected));
    } else {
        stopEditing();
        canvasPaintGraphic(currentGraphic_.get());
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        currentGraphic_->setBounds(currentGraphic_->bounds().translated(kPasteOffset, kPasteOffset));
        startEditing();
    }
    if (currentGraphic_) {
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    }
}

void OVNCanvasView::canvasCut()
{
    if (!currentGraphic_) {
        return;
    }
    OVNCanvasUndoGroup group(*history_);
    if (dynamic_cast<OVNSelection*>(currentGraphic_.get())) {
        const QRectF selected = currentGraphic_->bounds();
        finishCurrentGraphic(OVNFinish::Discard);
        setCurrentGraphic(createGraphicWithCanvasRect(selected));
        registerUndoImage();
        canvasClearRect(selected);
        if (currentGraphic_) {
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        }
    } else {
        finishCurrentGraphic(OVNFinish::Discard);
    }
}

void OVNCanvasView::canvasDelete()
{
}

void OVNCanvasView::selectAll()
{
    OVNCanvasUndoGroup group(*history_);
    finishCurrentGraphic(OVNFinish::Paint);
    auto selection = std::make_unique<OVNSelection>();
    selection->setBounds(canvasRect());
    selection->setFillColor(fillColor_);
    selection->setStrokeColor(strokeColor_);
    selection->setStrokeWidth(strokeWidth_);
    setCurrentGraphic(std::move(selection));
    setNeedsDisplayInRect(currentGraphic_->drawingBounds());
}

void OVNCanvasView::insertNewline()
{
    OVNCanvasUndoGroup group(*history_);
    finishCurrentGraphic(OVNFinish::Paint);
}

void OVNCanvasView::cancelOperation()
{
    OVNCanvasUndoGroup group(*history_);
    finishCurrentGraphic(OVNFinish::Discard);
}

void OVNCanvasView::canvasImport()
{
    OpenPanelRequest request;
    request.message = tr("Import image file");
    request.allowedFileTypes = { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff") };
    const QStringList chosen = dialogService().runOpenPanel(window(), request);
    if (!chosen.isEmpty()) {
        importImageFromFile(chosen.first());
    }
}

bool OVNCanvasView::importImageFromFile(const QString& path)
{
    qDebug().noquote() << "URL=" + QUrl::fromLocalFile(path).toString();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return false;
    }
    OVNCanvasUndoGroup group(*history_);
    const QRectF canvas = canvasRect();
    auto graphic = std::make_unique<OVNImage>(canvas.center(), picture);
    finishCurrentGraphic(OVNFinish::Paint);
    QSizeF size = graphic->bounds().size();
    if (size.width() > canvas.width()) {
        size = QSizeF(canvas.width(), size.height() * canvas.width() / size.width());
    }
    if (size.height() > canvas.height()) {
        size = QSizeF(size.width() * canvas.height() / size.height(), canvas.height());
    }
    graphic->setBounds(QRectF(canvas.center().x() - size.width() / 2, canvas.center().y() - size.height() / 2, size.width(), size.height()));
    setCurrentGraphic(std::move(graphic));
    setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    return true;
}

void OVNCanvasView::canvasExport()
{
    SavePanelRequest request;
    request.message = tr("Export image file");
    request.proposedName = datedFileName(QString(), QStringLiteral(".png"));
    request.allowedFileTypes = { QStringLiteral("png") };
    request.canCreateDirectories = true;
    if (const std::optional<QString> path = dialogService().runSavePanel(window(), request)) {
        exportImageToFile(*path);
    }
}

QImage OVNCanvasView::exportedImage() const
{
    if (dynamic_cast<const OVNSelection*>(currentGraphic_.get())) {
        return createImageWithCanvasRect(currentGraphic_->bounds());
    }
    if (currentGraphic_) {
        return createImageWithGraphic(currentGraphic_.get());
    }
    return createImageWithCanvasRect(canvasRect());
}

bool OVNCanvasView::exportImageToFile(const QString& path) const
{
    const QImage picture = exportedImage();
    if (picture.isNull()) {
        return false;
    }
    const QByteArray png = PNGDataWithProperties(unscaledBitmapImageRep(picture), ExportOptions());
    // A failed write is not reported to the user; it leaves no torn file.
    return !png.isEmpty() && !writeFileAtomically(path, png);
}

} // namespace vistrel
