// The editing commands of the canvas: tools, clean, copy, cut, select all, import and export.
#include "Canvas/CanvasFiles.h"
#include "Canvas/OVNCanvasUndoGroup.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNImage.h"
#include "Canvas/OVNSelection.h"

namespace vistrel {

void OVNCanvasView::canvasChangeTool(int tool)
{
    // The group lives until the method returns, so it also spans the painting that finishing the
    // graphic may do.
    OVNCanvasUndoGroup group(*history_);
    finishCurrentGraphic(OVNFinish::Paint);
    setPencilRect({});
    // Choosing the active tool again switches it off: with the pencil (1) active, another 1 gives
    // 0.
    setCanvasTool(tool == canvasTool_ ? kCanvasToolNone : tool);
}

void OVNCanvasView::canvasClean()
{
    OVNCanvasUndoGroup group(*history_);
    // The bounds are read before finishCurrentGraphic destroys the selection. A floating shape
    // that is no selection does not limit the region: the whole canvas is cleared and the shape
    // dropped.
    const QRectF region = currentGraphic_ && currentGraphic_->isSelection() ? currentGraphic_->bounds() : canvasRect();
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
    if (currentGraphic_->isSelection()) {
        floatCopyOfSelection();
    } else {
        // The shape is stamped into the bitmap where it stands and the floating one moves on by 72
        // units each way. The editor is closed first so that the graphic is finalized before it is
        // painted, and reopened at the new place.
        stopEditing();
        canvasPaintGraphic(currentGraphic_.get());
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        currentGraphic_->setBounds(currentGraphic_->bounds().translated(kPasteOffset, kPasteOffset));
        startEditing();
    }
    // Copying a selection that lies wholly off the canvas leaves no current graphic.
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
    if (currentGraphic_->isSelection()) {
        // The pixels are copied before they are cleared, or the floating copy would hold the
        // cleared area.
        const QRectF selected = floatCopyOfSelection();
        registerUndoImage();
        canvasClearRect(selected);
        if (currentGraphic_) {
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        }
    } else {
        finishCurrentGraphic(OVNFinish::Discard);
    }
}

QRectF OVNCanvasView::floatCopyOfSelection()
{
    // Needs a current graphic, which both callers check. The bounds are taken by value because the
    // next call destroys the selection.
    const QRectF selected = currentGraphic_->bounds();
    finishCurrentGraphic(OVNFinish::Discard);
    setCurrentGraphic(createGraphicWithCanvasRect(selected));
    return selected;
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
    // The local pointer is empty after the move, so the selection is reached through
    // currentGraphic_.
    setNeedsDisplayInRect(currentGraphic_->drawingBounds());
}

void OVNCanvasView::insertNewline()
{
    OVNCanvasUndoGroup group(*history_);
    // Keeps the floating graphic by painting it, where cancelOperation drops it.
    finishCurrentGraphic(OVNFinish::Paint);
}

void OVNCanvasView::cancelOperation()
{
    OVNCanvasUndoGroup group(*history_);
    finishCurrentGraphic(OVNFinish::Discard);
}

void OVNCanvasView::canvasImport()
{
    if (const std::optional<QString> path = runCanvasImportPanel(window())) {
        importImageFromFile(*path);
    }
}

bool OVNCanvasView::importImageFromFile(const QString& path)
{
    const QImage picture = readCanvasImportImage(path);
    // An unreadable file returns before the current graphic is touched.
    if (picture.isNull()) {
        return false;
    }
    OVNCanvasUndoGroup group(*history_);
    const QRectF canvas = canvasRect();
    auto graphic = std::make_unique<OVNImage>(canvas.center(), picture);
    finishCurrentGraphic(OVNFinish::Paint);
    QSizeF size = graphic->bounds().size();
    // Shrinks in two steps and keeps the proportions: 4000 by 3000 on a 1920 by 1080 canvas
    // becomes 1920 by 1440, then 1440 by 1080. Smaller pictures keep their size.
    if (size.width() > canvas.width()) {
        size = QSizeF(canvas.width(), size.height() * canvas.width() / size.width());
    }
    if (size.height() > canvas.height()) {
        size = QSizeF(size.width() * canvas.height() / size.height(), canvas.height());
    }
    graphic->setBounds(QRectF(
        canvas.center().x() - size.width() / 2, canvas.center().y() - size.height() / 2, size.width(), size.height()));
    setCurrentGraphic(std::move(graphic));
    setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    return true;
}

void OVNCanvasView::canvasExport()
{
    if (const std::optional<QString> path = runCanvasExportPanel(window())) {
        exportImageToFile(*path);
    }
}

QImage OVNCanvasView::exportedImage() const
{
    // A selection exports the bitmap pixels under it, another floating graphic exports itself
    // alone, and with neither the whole canvas is exported.
    if (currentGraphic_ && currentGraphic_->isSelection()) {
        return createImageWithCanvasRect(currentGraphic_->bounds());
    }
    if (currentGraphic_) {
        return createImageWithGraphic(currentGraphic_.get());
    }
    return createImageWithCanvasRect(canvasRect());
}

bool OVNCanvasView::exportImageToFile(const QString& path) const
{
    return writeCanvasExportImage(exportedImage(), path);
}

} // namespace vistrel
