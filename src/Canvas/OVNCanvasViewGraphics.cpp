// The floating graphic of the canvas: creating, finishing, hit testing and in-place editing.
#include "Canvas/CanvasGeometry.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNGraphic.h"
#include "Canvas/OVNGraphicClass.h"
#include "Canvas/Tools/CanvasTool.h"
#include "Platform/Foundation/LogCategories.h"

#include <QDebug>
#include <QGraphicsScene>

namespace vistrel {

void OVNCanvasView::setCurrentGraphic(std::unique_ptr<OVNGraphic> graphic)
{
    if (graphic.get() == currentGraphic_.get()) {
        return;
    }
    // An open editor always belongs to the current graphic.
    stopEditing();
    // The former graphic is destroyed here, so callers take what they need from it beforehand,
    // such as the area to redraw.
    currentGraphic_ = std::move(graphic);
    updateCanCopyOrCut();
}

void OVNCanvasView::updateCanCopyOrCut()
{
    const bool canCopyOrCut = currentGraphic_ && currentGraphic_->canCopyOrCut();
    if (canCopyOrCut != canCopyOrCut_) {
        canCopyOrCut_ = canCopyOrCut;
        emit canCopyOrCutChanged(canCopyOrCut);
    }
}

const OVNGraphicClass* OVNCanvasView::graphicClass() const
{
    const CanvasTool* tool = canvasToolFor(canvasTool_);
    return tool ? tool->graphicClass() : nullptr;
}

std::unique_ptr<OVNGraphic> OVNCanvasView::createGraphicOfClassAtPoint(
    const OVNGraphicClass* graphicClass, QPointF point) const
{
    if (!graphicClass) {
        return nullptr;
    }
    std::unique_ptr<OVNGraphic> graphic = graphicClass->create();
    // Starts with no size at the given point; the drag then pulls it open by the handle set in
    // dragOutNewGraphic.
    graphic->setBounds(QRectF(point, QSizeF(0, 0)));
    graphic->setFillColor(fillColor_);
    graphic->setStrokeColor(strokeColor_);
    graphic->setStrokeWidth(strokeWidth_);
    return graphic;
}

void OVNCanvasView::dragOutNewGraphic(const OVNGraphicClass& graphicClass, QPointF point)
{
    setCurrentGraphic(createGraphicOfClassAtPoint(&graphicClass, point));
    resizingHandle_ = graphicClass.creationSizingHandle();
    // Lets deleteTrivialGraphic tell a fresh graphic that was merely clicked from an older one
    // made small.
    isNewGraphic_ = true;
    viewport()->setCursor(Qt::PointingHandCursor);
}

void OVNCanvasView::finishCurrentGraphic(OVNFinish finish)
{
    if (!currentGraphic_) {
        return;
    }
    // Closing the editor finalizes the graphic, so it has to happen before the painting below. A
    // selection is never painted, as it only marks an area.
    stopEditing();
    if (finish == OVNFinish::Paint && !currentGraphic_->isSelection()) {
        canvasPaintGraphic(currentGraphic_.get());
    }
    setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    setCurrentGraphic(nullptr);
}

void OVNCanvasView::deleteTrivialGraphic()
{
    if (!currentGraphic_) {
        return;
    }
    const double h = OVNGraphicHandleWidth;
    QRectF b = currentGraphic_->bounds();
    // With a handle width of 8, a new graphic of at most 16 by 16 may take its natural size. After
    // that, one under 8 in both directions is discarded, while a line of 100 by 2 stays. The
    // bounds are read again in between so that the second test sees the new size.
    if (currentGraphic_->takesNaturalSizeWhenClicked() && isNewGraphic_ && b.width() <= 2 * h && b.height() <= 2 * h) {
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        currentGraphic_->makeNaturalSize();
        b = currentGraphic_->bounds();
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    }
    if ((b.width() < h && b.height() < h) || !rectTouchesArea(b, canvasRect())) {
        finishCurrentGraphic(OVNFinish::Discard);
    }
}

OVNGraphic* OVNCanvasView::hitGraphicUnderPoint(QPointF point, int* handle) const
{
    *handle = 0;
    OVNGraphic* graphic = currentGraphic_.get();
    if (!graphic || !rectContainsPoint(graphic->drawingBounds(), point)) {
        return nullptr;
    }
    // Handles are tried before the contents, so a handle lying over the shape wins. Zero means no
    // handle was hit.
    if (const int hit = graphic->handleUnderPoint(point)) {
        *handle = hit;
        return graphic;
    }
    return graphic->isContentsUnderPoint(point) ? graphic : nullptr;
}

void OVNCanvasView::startEditing()
{
    if (!currentGraphic_ || editingView_) {
        return;
    }
    std::unique_ptr<QGraphicsItem> editor = currentGraphic_->newEditingViewWithSuperviewBounds(bounds_);
    if (!editor) {
        return;
    }
    // The scene takes ownership here while editingView_ holds the editor too; stopEditing ends the
    // scene's share with removeItem before it deletes the item.
    scene_->addItem(editor.get());
    editingView_ = std::move(editor);
    // While the editor is open the graphic's bounds can change, and both the old and the new area
    // need redrawing. The callback captures this view, and stopEditing removes it.
    currentGraphic_->setDrawingBoundsObserver([this](QRectF oldBounds, QRectF newBounds) {
        setNeedsDisplayInRect(oldBounds);
        setNeedsDisplayInRect(newBounds);
    });
    if (QGraphicsItem* item = currentGraphic_->editorFocusItem()) {
        // The scene's focus item gets key presses only while the view itself has the focus.
        setFocus();
        scene_->setFocusItem(item);
    }
    setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    qCDebug(lcCanvas) << "startEditing:" << editingView_.get();
}

void OVNCanvasView::stopEditing()
{
    if (!editingView_) {
        return;
    }
    qCDebug(lcCanvas) << "stopEditing:" << editingView_.get();
    // Focus is dropped while the editor is still in the scene, so the item is told of losing it.
    if (scene_->focusItem()) {
        scene_->setFocusItem(nullptr);
    }
    scene_->removeItem(editingView_.get());
    if (currentGraphic_) {
        // The observer goes first, so bounds that change during finalizing do not call back into
        // the view. The editor is deleted only after the graphic has finished with it.
        currentGraphic_->setDrawingBoundsObserver(nullptr);
        currentGraphic_->finalizeEditingView(editingView_.get());
    }
    editingView_.reset();
}

bool OVNCanvasView::isInsideEditor(QPointF point) const
{
    return editingView_ && rectContainsPoint(editingView_->sceneBoundingRect(), point);
}

void OVNCanvasView::setCursorOutsideEditor(QPointF point, const QCursor& cursor)
{
    // Over the open editor the text cursor wins, whatever cursor was asked for.
    viewport()->setCursor(isInsideEditor(point) ? QCursor(Qt::IBeamCursor) : cursor);
}

void OVNCanvasView::changeFont(const QFont& font)
{
    if (currentGraphic_ && editingView_) {
        currentGraphic_->setFont(font);
    }
}

} // namespace vistrel
