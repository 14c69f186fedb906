// The editing commands of the canvas: tools, clean, copy, cut, select all, import and export.
#include "Canvas/OVNCanvasUndoGroup.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNImage.h"
#include "Canvas/OVNSelection.h"

#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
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
    auto* dialog = new QFileDialog(window(), tr("Import image file"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setMimeTypeFilters({ QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/tiff") });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { importImageFromFile(path); });
    dialog->open();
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
    auto* dialog = new QFileDialog(window(), tr("Export image file"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setMimeTypeFilters({ QStringLiteral("image/png") });
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + QStringLiteral(".png"));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { exportImageToFile(path); });
    dialog->open();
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
    QImageWriter writer(path, "png");
    return writer.write(picture.convertToFormat(QImage::Format_RGBA8888));
}

} // namespace vistrel
