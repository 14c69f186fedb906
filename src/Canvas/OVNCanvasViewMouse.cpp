// Mouse, keyboard and scroll-wheel handling of the canvas.
#include "Canvas/OVNCanvasUndoGroup.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNGraphic.h"
#include "Canvas/Tools/CanvasTool.h"
#include "Core/AppController.h"
#include "Platform/Dispatch/MainQueue.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace vistrel {

// Routes a press to the open editor, to panning or to the active tool, in that order. The canvas
// works in scene coordinates, so the position goes through the inverse of the viewport transform
// first.
void OVNCanvasView::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = viewportTransform().inverted().map(event->position());
    if (event->button() == Qt::LeftButton && isInsideEditor(point)) {
        // Holds until the release, so moves that leave the editor in mid-drag still reach it
        // instead of starting a canvas drag.
        editorHasMouse_ = true;
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        startPanning(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // keyPressEvent reads the scene's focus item to decide whether keys belong to the editor, so
    // it is cleared on a press outside.
    if (scene_->focusItem()) {
        scene_->setFocusItem(nullptr);
    }
    setFocus(Qt::MouseFocusReason);
    mouseDown(point);
    // Must follow mouseDown, which sets mouseDragType_: a left drag pans only when no tool is
    // chosen and no graphic was grabbed.
    if (canvasTool_ == kCanvasToolNone && mouseDragType_ == kDragNone) {
        startPanning(event);
    }
    event->accept();
}

void OVNCanvasView::startPanning(QMouseEvent* event)
{
    panButton_ = event->button();
    // Kept in view coordinates, unlike the points given to the tools, so the deltas do not depend
    // on the canvas transform.
    panFrom_ = event->position();
    viewport()->setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void OVNCanvasView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (canvasTool_ == kCanvasToolNone && !currentGraphic_ && event->button() == Qt::LeftButton) {
        emit pictureDoubleClicked();
        return;
    }
    // Qt sends a double click in place of the second press, so it is handled as a press here;
    // otherwise quick clicks with a tool would lose every second one.
    mousePressEvent(event);
}

void OVNCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = viewportTransform().inverted().map(event->position());
    if (editorHasMouse_) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // Also checks that the button is still held, so a panButton_ left over from a release that
    // never arrived does not pan.
    if (panButton_ != Qt::NoButton && (event->buttons() & panButton_)) {
        const QPointF delta = event->position() - panFrom_;
        panFrom_ = event->position();
        emit pictureDragged(delta);
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        // Drags are handled in order on a later turn of the main loop.
        const bool first = pendingDrags_.empty();
        pendingDrags_.push_back(point);
        // Only the drag that finds the queue empty schedules a flush; three moves before it runs
        // share one task. The QPointer covers a view destroyed in the meantime.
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
    // Ending a pan restores the hover cursor. A left-button pan then continues to mouseUp, where
    // the drag type is already kDragNone; a middle-button pan returns below.
    if (panButton_ != Qt::NoButton && event->button() == panButton_) {
        panButton_ = Qt::NoButton;
        mouseMovedTo(viewportTransform().inverted().map(event->position()));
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
    // Emptying the member first means a drag queued during the replay cannot disturb the loop and
    // schedules its own flush. After a release has flushed, the task still waiting finds nothing
    // to do.
    drags.swap(pendingDrags_);
    for (QPointF point : drags) {
        mouseDraggedTo(point);
    }
}

// Tests the existing graphic before the tool, so it can be moved or resized whichever tool is
// active. Handle 0 on a hit means its body, any other number a resize.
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

    // The current graphic is finished before the tool sees the press, so the tool does not start
    // while it is still floating.
    finishCurrentGraphic(OVNFinish::Paint);
    // Remembered for the whole press, so a stroke stays with the tool that began it even if
    // canvasTool_ changes.
    pressTool_ = canvasToolFor(canvasTool_);
    if (pressTool_) {
        mouseDragType_ = pressTool_->mouseDown(*this, p);
    }
}

void OVNCanvasView::mouseDraggedTo(QPointF p)
{
    switch (mouseDragType_) {
    case kDragMove:
        if (currentGraphic_) {
            // The area is marked before and after the change, since the graphic leaves one place
            // and appears in another.
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
            // Moves by the step since the last point: from (10, 10) to (13, 8) shifts the bounds
            // by (3, -2).
            currentGraphic_->setBounds(currentGraphic_->bounds().translated(p - lastMouseLocation_));
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        }
        break;
    case kDragResize:
        if (currentGraphic_) {
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
            // The returned handle must be kept: after the drag crosses the opposite edge, the next
            // step has to move the mirrored one.
            resizingHandle_ = currentGraphic_->resizeByMovingHandleToPoint(resizingHandle_, p);
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        }
        break;
    case kDragPencil:
    case kDragEraser:
        // The pencil's and the eraser's own strokes.
        if (pressTool_) {
            pressTool_->mouseDragged(*this, lastMouseLocation_, p);
        }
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
        // May leave no current graphic, hence the null checks after it here and in the resize
        // case.
        deleteTrivialGraphic();
        if (currentGraphic_) {
            hidingHandles_ = false;
            setNeedsDisplayInRect(currentGraphic_->drawingBounds());
            viewport()->setCursor(Qt::OpenHandCursor);
        }
        break;
    case kDragResize:
        deleteTrivialGraphic();
        // The first resize release ends the creation of a graphic and opens its editor; later
        // resizes skip this.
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
    // Reached with the left button up, so any drag state left behind is dropped here.
    mouseDragType_ = kDragNone;
    int handle = 0;
    if (hitGraphicUnderPoint(p, &handle)) {
        viewport()->setCursor(handle ? Qt::PointingHandCursor : Qt::OpenHandCursor);
    } else if (const CanvasTool* tool = canvasToolFor(canvasTool_)) {
        tool->mouseMoved(*this, p);
    } else {
        setCursorOutsideEditor(p, Qt::ArrowCursor);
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
    // Accepted even without a controller, so the wheel neither scrolls the view nor passes to its
    // parent.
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
