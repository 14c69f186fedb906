/*
 * Gives floating shapes their default painting, hit testing and resizing, all worked out from one
 * bounds rectangle. Painting asks the subclass for a path, fills and strokes it, and draws eight
 * handles at the corners and edge midpoints. A resize takes a handle number and a point, stores
 * the new bounds through setBounds and returns the handle to use for the next step. Drawing, hit
 * testing and drawing bounds share OVNGraphicHandleWidth, so they agree on the size of a handle.
 */
#include "Canvas/OVNGraphic.h"

#include "Canvas/CanvasGeometry.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <stdexcept>

namespace vistrel {

double OVNGraphicHandleWidth = 6.0;

namespace {
// Stand-ins for the desktop's dark control shadow and knob colours.
const QColor kHandleShadowColor(0x33, 0x33, 0x33);
const QColor kHandleKnobColor(0xf0, 0xf0, 0xf0);
} // namespace

OVNGraphic::OVNGraphic()
    : fillColor_(QColor::fromRgbF(1, 1, 0, 1))
    , strokeColor_(QColor::fromRgbF(0, 0, 1, 1))
    , strokeWidth_(4.0)
{
}

OVNGraphic::~OVNGraphic() = default;

QRectF OVNGraphic::drawingBounds() const
{
    double margin = OVNGraphicHandleWidth / 2;
    if (isDrawingStroke()) {
        // Half the stroke lies outside the path, so the wider of stroke and handle decides. Bounds
        // of 100 by 50 at (10, 10) with stroke 4 and handles 6 give margin 3, thus 107 by 57 at
        // (7, 7).
        margin = std::max(margin, strokeWidth_ / 2);
    }
    return grownDrawingRect(bounds_, margin);
}

QRectF OVNGraphic::grownDrawingRect(const QRectF& rect, double margin)
{
    // The extra unit on the right and bottom covers the handle shadow, which is drawn one unit
    // down and to the right.
    return QRectF(rect.x() - margin, rect.y() - margin, rect.width() + 2 * margin + 1, rect.height() + 2 * margin + 1);
}

void OVNGraphic::drawContentsInCreateOrEdited(QPainter& painter, bool) const
{
    const QPainterPath path = bezierPathForDrawing();
    if (path.isEmpty()) {
        return;
    }
    // Filled before stroking, so the inner half of the outline stays visible on top of the fill.
    if (isDrawingFill()) {
        painter.fillPath(path, fillColor_);
    }
    if (isDrawingStroke()) {
        painter.strokePath(path, strokePen());
    }
}

QPainterPath OVNGraphic::bezierPathForDrawing() const
{
    throw std::logic_error("Neither -drawContentsInView: nor -bezierPathForDrawing has been overridden.");
}

QPen OVNGraphic::strokePen() const
{
    QPen pen(strokeColor_, strokeWidth_);
    // Qt's default join is bevelled, which would cut off the corners of a stroked rectangle.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void OVNGraphic::drawHandles(QPainter& painter) const
{
    for (int handle = kUpperLeftHandle; handle <= kLowerRightHandle; ++handle) {
        drawHandleAtPoint(painter, handlePoint(bounds_, handle));
    }
}

void OVNGraphic::drawHandleAtPoint(QPainter& painter, QPointF point) const
{
    const double side = OVNGraphicHandleWidth;
    const QRectF square(point.x() - side / 2, point.y() - side / 2, side, side);
    // The shadow goes first, so the knob covers all of it but the lower and right rim.
    painter.fillRect(square.translated(1, 1), kHandleShadowColor);
    painter.fillRect(square, kHandleKnobColor);
}

void OVNGraphic::makeNaturalSize()
{
}

bool OVNGraphic::isDrawingFill() const
{
    return fillColor_.alphaF() > 0;
}

bool OVNGraphic::isDrawingStroke() const
{
    return strokeWidth_ > 0 && strokeColor_.alphaF() > 0;
}

bool OVNGraphic::isContentsUnderPoint(QPointF point) const
{
    return rectContainsPoint(bounds_, point);
}

int OVNGraphic::handleUnderPoint(QPointF point) const
{
    // When a small graphic makes its handles overlap, the lowest number wins.
    for (int handle = kUpperLeftHandle; handle <= kLowerRightHandle; ++handle) {
        if (isHandleAtPointUnderPoint(handlePoint(bounds_, handle), point)) {
            return handle;
        }
    }
    return kNoHandle;
}

bool OVNGraphic::isHandleAtPointUnderPoint(QPointF handlePoint, QPointF point) const
{
    const double side = OVNGraphicHandleWidth;
    return rectContainsPoint(QRectF(handlePoint.x() - side / 2, handlePoint.y() - side / 2, side, side), point);
}

// Moves only the edges that the handle touches and keeps the opposite ones fixed. A negative size
// means the pointer crossed the fixed edge: the handle is swapped for its mirror image, the
// rectangle is made positive again and the subclass is told to flip.
int OVNGraphic::resizeByMovingHandleToPoint(int handle, QPointF point)
{
    QRectF r = bounds_;
    double x = r.x(), y = r.y(), width = r.width(), height = r.height();

    if (handle == kUpperLeftHandle || handle == kMiddleLeftHandle || handle == kLowerLeftHandle) {
        width = x + width - point.x();
        x = point.x();
    } else if (handle == kUpperRightHandle || handle == kMiddleRightHandle || handle == kLowerRightHandle) {
        width = point.x() - x;
    }
    // Example: x 10 and width 20, with the left handle dragged to 35, give x 35 and width -5. That
    // becomes x 30 and width 5 with the right handle, so the fixed edge stays at 30.
    if (width < 0) {
        switch (handle) {
        case kUpperLeftHandle:
            handle = kUpperRightHandle;
            break;
        case kUpperRightHandle:
            handle = kUpperLeftHandle;
            break;
        case kMiddleLeftHandle:
            handle = kMiddleRightHandle;
            break;
        case kMiddleRightHandle:
            handle = kMiddleLeftHandle;
            break;
        case kLowerLeftHandle:
            handle = kLowerRightHandle;
            break;
        case kLowerRightHandle:
            handle = kLowerLeftHandle;
            break;
        default:
            break;
        }
        width = -width;
        x -= width;
        flipHorizontally();
    }

    // Uses the handle as the horizontal step left it; that swap keeps the row, so top stays top.
    // The two middle side handles match neither branch and keep the height.
    if (handle == kUpperLeftHandle || handle == kUpperMiddleHandle || handle == kUpperRightHandle) {
        height = y + height - point.y();
        y = point.y();
    } else if (handle == kLowerLeftHandle || handle == kLowerMiddleHandle || handle == kLowerRightHandle) {
        height = point.y() - y;
    }
    if (height < 0) {
        switch (handle) {
        case kUpperLeftHandle:
            handle = kLowerLeftHandle;
            break;
        case kLowerLeftHandle:
            handle = kUpperLeftHandle;
            break;
        case kUpperMiddleHandle:
            handle = kLowerMiddleHandle;
            break;
        case kLowerMiddleHandle:
            handle = kUpperMiddleHandle;
            break;
        case kUpperRightHandle:
            handle = kLowerRightHandle;
            break;
        case kLowerRightHandle:
            handle = kUpperRightHandle;
            break;
        default:
            break;
        }
        height = -height;
        y -= height;
        flipVertically();
    }

    // Set once, after both axes are positive, so an overriding setBounds sees no half-finished
    // rectangle; the flips run before it, with the old bounds in place.
    setBounds(QRectF(x, y, width, height));
    return handle;
}

void OVNGraphic::flipHorizontally()
{
}

void OVNGraphic::flipVertically()
{
}

std::unique_ptr<QGraphicsItem> OVNGraphic::newEditingViewWithSuperviewBounds(QRectF)
{
    return nullptr;
}

void OVNGraphic::finalizeEditingView(QGraphicsItem*)
{
}

void OVNGraphic::setBounds(QRectF bounds)
{
    bounds_ = bounds;
}

QCursor OVNGraphic::creationCursor()
{
    return QCursor(Qt::CrossCursor);
}

// A number outside 1 to 8 gives the origin. With y down, the bottom is the larger y.
QPointF OVNGraphic::handlePoint(const QRectF& r, int handle)
{
    const double left = r.x(), top = r.y(), right = r.x() + r.width(), bottom = r.y() + r.height();
    const double midX = r.x() + r.width() / 2, midY = r.y() + r.height() / 2;
    switch (handle) {
    case kUpperLeftHandle:
        return { left, top };
    case kUpperMiddleHandle:
        return { midX, top };
    case kUpperRightHandle:
        return { right, top };
    case kMiddleLeftHandle:
        return { left, midY };
    case kMiddleRightHandle:
        return { right, midY };
    case kLowerLeftHandle:
        return { left, bottom };
    case kLowerMiddleHandle:
        return { midX, bottom };
    case kLowerRightHandle:
        return { right, bottom };
    default:
        return {};
    }
}

} // namespace vistrel
