/*
 * Shows the picture with its page quadrilateral and turns mouse and key input into corner changes.
 * updateBounds sets the transform between picture pixels and the viewport, and drawing, hit
 * testing and key steps all depend on it. Mouse events are mapped into the picture first; a press
 * then decides between dragging a corner, dragging the whole shape or nothing, and later moves
 * follow that choice. Keys act on the selected corner instead. Both ways change the same
 * quadrilateral, repaint it and post the change notification.
 */
#include "Scanner/OVNPerspectView.h"
#include "Canvas/PictureOverlayView.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/NotificationCenter.h"
#include "Scanner/OVNPerspect.h"
#include "Scanner/OVNPerspectViewAccessible.h"

#include <QAccessible>
#include <QDebug>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace vistrel {

namespace {
// A scene large enough for corners dragged far off the picture; the view shows only `bounds`.
constexpr double kSceneExtent = 1.0e7;
// Divided by the base scale to get picture pixels: 28 at scale 0.5, while at scale 10 the result
// of 1.4 is raised to the minimum of 2.
constexpr double kHandleScreenPoints = 14.0;
constexpr double kMinimumHandlePixels = 2.0;
const QColor kPerspectColor = QColor::fromRgbF(38 / 255.0, 177 / 255.0, 161 / 255.0, 1);
} // namespace

OVNPerspectView::OVNPerspectView(QWidget* parent)
    : QGraphicsView(parent)
{
    OVNPerspectViewAccessible::install();
    // The scene is made a child of the view, because QGraphicsView does not own the scene it
    // shows.
    setUpPictureOverlayView(*this, *new QGraphicsScene(this), kSceneExtent);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The view handles its own mouse and keys; the scene holds no items.
    setInteractive(false);
    // The one tracking area: the viewport reports every move over the whole view.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setAccessibleName(tr("Page Corners"));
    setToolTip(tr("Page Corners"));
    updateBounds();
}

OVNPerspectView::~OVNPerspectView() = default;

// Creates the quadrilateral on first use and keeps ownership. Code that must not create one, such
// as hit testing, reads currentPerspect_ directly and handles null.
OVNPerspect* OVNPerspectView::currentPerspect()
{
    if (!currentPerspect_) {
        currentPerspect_ = std::make_unique<OVNPerspect>();
        currentPerspect_->setStrokeWidth(5.0);
        currentPerspect_->setStrokeColor(kPerspectColor);
    }
    return currentPerspect_.get();
}

void OVNPerspectView::setImage(const QImage& image)
{
    // QImage compares contents, so an equal picture in another buffer also causes no repaint.
    if (image == image_) {
        return;
    }
    image_ = image;
    updateBounds();
}

void OVNPerspectView::setCanvasSize(QSizeF size)
{
    canvasSize_ = size;
    updateBounds();
}

void OVNPerspectView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    updateBounds();
}

void OVNPerspectView::updateBounds()
{
    const auto mapping = ViewMapping::make(QSizeF(width(), height()), canvasSize_, fitMode_, relScale_, anchor_);
    // Without a mapping the last bounds, scale and transform stay in force.
    if (!mapping) {
        return;
    }
    bounds_ = mapping->viewRectInContent();
    scale_ = mapping->scale();
    // This variable is shared beyond this view: drawing, the focus ring and cornerRectInViewport
    // read the value set last. It uses the base scale, not the full scale of the transform.
    OVNGraphicHandleWidth = std::max(kMinimumHandlePixels, kHandleScreenPoints / mapping->baseScale());
    // Picture y grows upward, the screen's downward. The view scrolls by whole pixels only, so
    // the transform itself puts the bounds on the viewport and leaves nothing to scroll.
    setTransform(QTransform(scale_, 0, 0, -scale_, -scale_ * bounds_.left(), scale_ * bounds_.bottom()));
    // The largest y of the bounds lands on viewport row 0. With scale 0.5 and bounds from y 0 to
    // 800, picture y 800 maps to 0 and y 0 maps to 400.
    setSceneRect(bounds_);
    viewport()->update();
}

QPointF OVNPerspectView::pictureLocation(QPointF viewportPosition) const
{
    // The inverse also undoes the flip, so the result has y growing upward like the corners.
    return viewportTransform().inverted().map(viewportPosition);
}

void OVNPerspectView::setNeedsDisplayInRect(QRectF pictureRect)
{
    // toAlignedRect rounds outward to whole pixels, and two more on each side cover antialiased
    // edges.
    viewport()->update(viewportTransform().mapRect(pictureRect).toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Called after the corners have changed, by mouse drags and key moves alike, so an observer
// reading the quadrilateral gets the new position.
void OVNPerspectView::postChange()
{
    NotificationCenter::defaultCenter().post(QString::fromLatin1(kPerspectiveChangedNotification), this);
}

void OVNPerspectView::drawForeground(QPainter* painter, const QRectF&)
{
    if (!image_.isNull()) {
        // Upright, bottom-left corner at the origin.
        painter->save();
        // The view's transform already flips y. This second flip puts image row 0 at picture y
        // equal to the height, so the picture appears upright under corners measured from the
        // bottom.
        painter->translate(0, image_.height());
        painter->scale(1, -1);
        // Source mode replaces what is beneath, transparent pixels included; restore() brings back
        // normal blending for the outline.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(QPointF(0, 0), image_);
        painter->restore();
    }
    OVNPerspect* perspect = currentPerspect();
    perspect->drawContentsInCreateOrEdited(*painter, true);
    perspect->drawHandles(*painter);
    if (selectedCorner_ != 0 && hasFocus()) {
        // The keyboard's corner gets a ring one handle wider, in the focus colour.
        const double side = 2 * OVNGraphicHandleWidth;
        // Side and pen width are in picture pixels. Dividing by scale_ keeps the line two screen
        // points wide at any zoom.
        const QPointF corner = perspect->cornerOfHandle(selectedCorner_);
        QPen ring(palette().color(QPalette::Highlight), 2 / scale_);
        painter->setPen(ring);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(corner.x() - side / 2, corner.y() - side / 2, side, side));
    }
}

// Writes *handle only on a hit, so callers preset it to kNoHandle. A hit that leaves kNoHandle
// there means the inside of the shape, which moves as a whole.
OVNPerspect* OVNPerspectView::hitGraphicUnderPoint(QPointF point, int* handle)
{
    OVNPerspect* perspect = currentPerspect_.get();
    if (!perspect) {
        return nullptr;
    }
    // A cheap rejection before the handle and path tests; the right and upper edges are excluded.
    const QRectF area = perspect->drawingBounds();
    if (point.x() < area.left() || point.x() >= area.right() || point.y() < area.top() || point.y() >= area.bottom()) {
        return nullptr;
    }
    // Handles go first, since a handle also covers part of the inside and would otherwise start a
    // move of the whole shape.
    const int h = perspect->handleUnderPoint(point);
    if (h != kNoHandle || perspect->isContentsUnderPoint(point)) {
        *handle = h;
        return perspect;
    }
    return nullptr;
}

void OVNPerspectView::mouseDown(QPointF point)
{
    lastMouseLocation_ = point;
    int handle = kNoHandle;
    OVNPerspect* hit = hitGraphicUnderPoint(point, &handle);
    // Cleared before the hit is judged, so a press on empty picture cannot continue an earlier
    // drag.
    mouseDragType_ = kPerspectDragNone;
    if (!hit) {
        return;
    }
    qCDebug(lcScanner, "hitGraph, handle = %ld", long(handle));
    if (handle != kNoHandle) {
        mouseDragType_ = kPerspectDragCorner;
        resizingHandle_ = handle;
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        mouseDragType_ = kPerspectDragMove;
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
}

void OVNPerspectView::mouseDragged(QPointF point)
{
    if (mouseDragType_ == kPerspectDragMove || mouseDragType_ == kPerspectDragCorner) {
        OVNPerspect* perspect = currentPerspect();
        // The old place is repainted here and the new one after the change; without the first,
        // traces of the outline would remain.
        setNeedsDisplayInRect(perspect->drawingBounds());
        if (mouseDragType_ == kPerspectDragMove) {
            // Moves by the step since the last event, not since the press: from (100,100) to
            // (104,98) every corner shifts by (4,-2).
            perspect->offset(point - lastMouseLocation_);
        } else {
            // The corner goes to the pointer itself, so any distance between the press and the
            // corner's centre disappears on the first move.
            resizingHandle_ = perspect->resizeByMovingHandleToPoint(resizingHandle_, point);
        }
        postChange();
        setNeedsDisplayInRect(perspect->drawingBounds());
    }
    // Stored even when nothing is dragged, as the next step is measured from here.
    lastMouseLocation_ = point;
}

void OVNPerspectView::mouseUp()
{
    // The drag type is left set; the next press or hover resets it.
    if (mouseDragType_ == kPerspectDragMove) {
        setNeedsDisplayInRect(currentPerspect()->drawingBounds());
        viewport()->setCursor(Qt::OpenHandCursor);
    }
}

void OVNPerspectView::mouseMoved(QPointF point)
{
    lastMouseLocation_ = point;
    int handle = kNoHandle;
    OVNPerspect* hit = hitGraphicUnderPoint(point, &handle);
    mouseDragType_ = kPerspectDragNone;
    if (hit && handle != kNoHandle) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else if (hit) {
        viewport()->setCursor(Qt::OpenHandCursor);
    } else {
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

void OVNPerspectView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    mouseDown(pictureLocation(event->position()));
}

void OVNPerspectView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = pictureLocation(event->position());
    // Hovering and dragging share this event; the held left button tells them apart.
    if (event->buttons() & Qt::LeftButton) {
        mouseDragged(point);
    } else {
        mouseMoved(point);
    }
}

void OVNPerspectView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mouseUp();
    }
}

void OVNPerspectView::wheelEvent(QWheelEvent* event)
{
    // The picture beneath does not scroll; the wheel belongs to the window.
    event->ignore();
}

void OVNPerspectView::setSelectedCorner(int handle)
{
    const auto* end = std::end(OVNPerspect::kCornerHandles);
    // Accepts 0 for no corner or one of the four handle numbers; anything else keeps the current
    // selection.
    if (handle != 0 && std::find(std::begin(OVNPerspect::kCornerHandles), end, handle) == end) {
        return;
    }
    if (handle == selectedCorner_) {
        return;
    }
    selectedCorner_ = handle;
    viewport()->update();
    notifyAccessibleFocus();
}

QRectF OVNPerspectView::cornerRectInViewport(int handle) const
{
    if (!currentPerspect_) {
        return {};
    }
    const QPointF corner = currentPerspect_->cornerOfHandle(handle);
    const double side = OVNGraphicHandleWidth;
    // mapRect returns a normalized rectangle, so its size stays positive despite the flipped y
    // axis.
    return viewportTransform().mapRect(QRectF(corner.x() - side / 2, corner.y() - side / 2, side, side));
}

void OVNPerspectView::moveSelectedCornerByScreenPoints(QPointF points)
{
    if (selectedCorner_ == 0) {
        return;
    }
    OVNPerspect* perspect = currentPerspect();
    setNeedsDisplayInRect(perspect->drawingBounds());
    // Screen y grows downward, picture y upward.
    const QPointF corner
        = perspect->cornerOfHandle(selectedCorner_) + QPointF(points.x() / scale_, -points.y() / scale_);
    // A step upward of 10 points at scale 0.5 arrives as (0,-10) and raises the corner's y by 20
    // picture pixels. The corner is not held inside the picture.
    perspect->resizeByMovingHandleToPoint(selectedCorner_, corner);
    postChange();
    setNeedsDisplayInRect(perspect->drawingBounds());
    QAccessibleEvent moved(this, QAccessible::NameChanged);
    // Accessibility clients see each corner as a child of the view, so the event names the child
    // that changed.
    moved.setChild(OVNPerspectViewAccessible::indexOfCorner(selectedCorner_));
    QAccessible::updateAccessibility(&moved);
}

bool OVNPerspectView::event(QEvent* event)
{
    // Accepting the override makes Qt deliver the arrow as a key press rather than trigger a
    // shortcut bound to it. With no corner selected, shortcuts keep the arrows.
    if (event->type() == QEvent::ShortcutOverride && selectedCorner_ != 0) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QGraphicsView::event(event);
}

void OVNPerspectView::keyPressEvent(QKeyEvent* event)
{
    // Steps are in screen points, so a key press moves the corner equally far on screen at any
    // zoom.
    const double step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    QPointF move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = { -step, 0 };
        break;
    case Qt::Key_Right:
        move = { step, 0 };
        break;
    case Qt::Key_Up:
        move = { 0, -step };
        break;
    case Qt::Key_Down:
        move = { 0, step };
        break;
    default:
        QGraphicsView::keyPressEvent(event);
        return;
    }
    if (selectedCorner_ == 0) {
        // Passes the arrow on to the parent widget; the base class is skipped, as it would use the
        // key for scrolling.
        event->ignore();
        return;
    }
    moveSelectedCornerByScreenPoints(move);
    event->accept();
}

bool OVNPerspectView::focusNextPrevChild(bool next)
{
    // Tab walks the corners; past the last one focus moves on, so the view is no trap.
    const int* corners = OVNPerspect::kCornerHandles;
    const int index = OVNPerspectViewAccessible::indexOfCorner(selectedCorner_);
    if (index >= 0) {
        // From the third corner Tab goes to index 3; from there 4 is out of range and focus
        // leaves. Backwards, index 0 gives -1 and leaves as well.
        const int target = index + (next ? 1 : -1);
        if (target >= 0 && target < 4) {
            setSelectedCorner(corners[target]);
            return true;
        }
    }
    // Cleared before focus leaves, so coming back by Tab starts afresh at an end of the list.
    setSelectedCorner(0);
    return QGraphicsView::focusNextPrevChild(next);
}

void OVNPerspectView::focusInEvent(QFocusEvent* event)
{
    QGraphicsView::focusInEvent(event);
    // Tab enters at the first corner and Shift+Tab at the last. Focus by mouse or window change
    // keeps the selection as it was.
    if (event->reason() == Qt::TabFocusReason) {
        setSelectedCorner(OVNPerspect::kCornerHandles[0]);
    } else if (event->reason() == Qt::BacktabFocusReason) {
        setSelectedCorner(OVNPerspect::kCornerHandles[3]);
    }
    viewport()->update();
}

void OVNPerspectView::focusOutEvent(QFocusEvent* event)
{
    QGraphicsView::focusOutEvent(event);
    // The selection survives, but the ring is drawn only with focus, so a repaint is needed to
    // remove it.
    viewport()->update();
}

void OVNPerspectView::notifyAccessibleFocus()
{
    const int index = OVNPerspectViewAccessible::indexOfCorner(selectedCorner_);
    // Silent without focus, so a corner selected from elsewhere does not draw a screen reader away
    // from the focused widget.
    if (index < 0 || !hasFocus()) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

} // namespace vistrel
