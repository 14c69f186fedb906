// Mouse, keyboard and scroll-wheel handling of the canvas.
#include "Canvas/CanvasResources.h"
#include "Canvas/OVNCanvasUndoGroup.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNGraphic.h"
#include "Canvas/OVNGraphicClass.h"
#include "Core/AppController.h"
#include "Platform/Dispatch/MainQueue.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace vistrel {

namespace {
const QCursor& pencilCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_pencil.png", { 0, 15 }));
    return *cursor;
}

const QCursor& eraserCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_eraser.png", { 0, 0 }));
    return *cursor;
}
} // namespace

QRectF OVNCanvasView::pencilOutlineAt(QPointF point) const
{
    const double side = std::max(4.0, strokeWidth_);
    return QRectF(point.x() - side / 2, point.y() - side / 2, side, side);
}

QRectF OVNCanvasView::eraserSquareAt(QPointF point) const
{
    const double side = std::max(24.0, 4 * strokeWidth_);
    return QRectF(point.x() - side / 2, point.y() - side / 2, side, side);
}

void OVNCanvasView::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = viewportTransform().inverted().map(event->position());
    if (event->button() == Qt::LeftButton && isInsideEditor(point)) {
        editorHasMouse_ = true;
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (scene_->focusItem()) {
        scene_->setFocusItem(nullptr);
    }
    setFocus(Qt::MouseFocusReason);
    mouseDown(point);
    event->accept();
}

void OVNCanvasView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (canvasTool_ == kCanvasToolNone && !currentGraphic_ && event->button() == Qt::LeftButton) {
        emit pictureDoubleClicked();
        return;
    }
    mousePressEvent(event);
}

void OVNCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = viewportTransform().inverted().map(event->position());
    if (editorHasMouse_) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        // Drags are handled in order on a later turn of the main loop.
        const bool first = pendingDrags_.empty();
        pendingDrags_.push_back(point);
        if (first) {
            MainQueue::shared().async([view = QPointer<OVNCanvasView>(this)] {
                if (view) {
                    view->flushPendingDrags();
                }
            });
        }
        return;
    }
    mouseMovedTo(point);
}

void OVNCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (editorHasMouse_) {
        editorHasMouse_ = false;
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A release never overtakes the drags before it.
    flushPendingDrags();
    OVNCanvasUndoGroup group(*history_);
    mouseUp();
}

void OVNCanvasView::flushPendingDrags()
{
    std::vector<QPointF> drags;
    drags.swap(pendingDrags_);
    for (QPointF point : drags) {
        mouseDraggedTo(point);
    }
}

void OVNCanvasView::mouseDown(QPointF p)
{
    OVNCanvasUndoGroup group(*history_);
    lastMouseLocation_ = p;
    mouseDragType_ = kDragNone;

    int handle = 0;
    if (hitGraphicUnderPoint(p, &handle)) {
        if (handle) {
            mouseDragType_ = kDragResize;
            resizingHandle_ = handle;
            viewport()->setCursor(Qt::PointingHandCursor);
        } else {
            mouseDragType_ = kDragMove;
            viewport()->setCursor(Qt::ClosedHandCursor);
        }
        return;
    }

    finishCurrentGraphic(OVNFinish::Paint);
    switch (canvasTool_) {
    case kCanvasToolPencil:
        mouseDragType_ = kDragPencil;
        setPencilRect(pencilOutlineAt(p));
        registerUndoImage();
        canvasLineFromPointToPoint(p, p);
        setNeedsDisplayInRect(pencilRect_);
        break;
    case kCanvasToolEraser:
        mouseDragType_ = kDragEraser;
        setPencilRect(eraserSquareAt(p));
        registerUndoImage();
        canvasClearRect(pencilRect_);
        setNeedsDisplayInRect(pencilRect_);
        break;
    case kCanvasToolNone:
        break;
    default:
        if (const OVNGraphicClass* type = graphicClass()) {
            setCurrentGraphic(createGraphicOfClassAtPoint(type, p));
            mouseDragType_ = kDragResize;
            resizingHandle_ = type->creationSizingHandle();
            isNewGraphic_ = true;
            viewport()->setCursor(Qt::PointingHandCursor);
        }
        break;
    }
}

void OVNCanvasView::mouseDraggedTo(QPointF p)
{
    switch (mouseDragType_) {
    case kDragMove:
        if (currentGraphic_) {
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
            currentGraphic_->setBounds(currentGraphic_->bounds().translated(p - lastMouseLocation_));
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        }
        break;
    case kDragResize:
        if (currentGraphic_) {
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
            resizingHandle_ = currentGraphic_->resizeByMovingHandleToPoint(resizingHandle_, p);
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        }
        break;
    case kDragPencil:
        setNeedsDisplayInRect(pencilRect_);
        canvasLineFromPointToPoint(lastMouseLocation_, p);
        setPencilRect(pencilOutlineAt(p));
        break;
    case kDragEraser:
        setPencilRect(eraserSquareAt(p));
        canvasClearRect(pencilRect_);
        break;
    default:
        break;
    }
    lastMouseLocation_ = p;
}

void OVNCanvasView::mouseUp()
{
    switch (mouseDragType_) {
    case kDragMove:
        deleteTrivialGraphic();
        if (currentGraphic_) {
            hidingHandles_ = false;
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
            viewport()->setCursor(Qt::OpenHandCursor);
        }
        break;
    case kDragResize:
        deleteTrivialGraphic();
        if (isNewGraphic_) {
            if (currentGraphic_) {
                if (editingView_) {
                    setFocus();
                } else {
                    startEditing();
                }
            }
            isNewGraphic_ = false;
        }
        break;
    default:
        break;
    }
    mouseDragType_ = kDragNone;
}

void OVNCanvasView::mouseMovedTo(QPointF p)
{
    lastMouseLocation_ = p;
    mouseDragType_ = kDragNone;
    int handle = 0;
    if (hitGraphicUnderPoint(p, &handle)) {
        viewport()->setCursor(handle ? Qt::PointingHandCursor : Qt::OpenHandCursor);
    } else if (canvasTool_ == kCanvasToolPencil) {
        setPencilRect(pencilOutlineAt(p));
        viewport()->setCursor(pencilCursor());
    } else if (canvasTool_ == kCanvasToolEraser) {
        setPencilRect(eraserSquareAt(p));
        viewport()->setCursor(eraserCursor());
    } else if (isInsideEditor(p)) {
        viewport()->setCursor(Qt::IBeamCursor);
    } else if (const OVNGraphicClass* type = graphicClass()) {
        viewport()->setCursor(type->creationCursor());
    } else {
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

void OVNCanvasView::leaveEvent(QEvent* event)
{
    setPencilRect({});
    QGraphicsView::leaveEvent(event);
}

void OVNCanvasView::wheelEvent(QWheelEvent* event)
{
    if (AppController* controller = appController()) {
        controller->processEvent(event);
    }
    event->accept();
}

void OVNCanvasView::keyPressEvent(QKeyEvent* event)
{
    const bool editorHasFocus = editingView_ && scene_->focusItem();
    // With nothing to discard, Escape goes on to the window (it leaves full screen there).
    if (event->key() == Qt::Key_Escape && currentGraphic_) {
        cancelOperation();
        return;
    }
    if (editorHasFocus) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        insertNewline();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    event->ignore();
}

} // namespace vistrel
