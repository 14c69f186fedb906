#pragma once

#include <QColor>
#include <QCursor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <functional>
#include <memory>

class QFont;
class QGraphicsItem;
class QPainter;

namespace vistrel {

// Side of a handle square in canvas units, shared by every graphic. The view that shows graphics
// rewrites it whenever its geometry changes; the last one wins. GUI thread only.
extern double OVNGraphicHandleWidth;

// Handle numbers: 0 none, 1-3 top row left to right, 4 and 5 middle left and right, 6-8 bottom row.
enum OVNGraphicHandle : int {
    kNoHandle = 0,
    kUpperLeftHandle = 1,
    kUpperMiddleHandle = 2,
    kUpperRightHandle = 3,
    kMiddleLeftHandle = 4,
    kMiddleRightHandle = 5,
    kLowerLeftHandle = 6,
    kLowerMiddleHandle = 7,
    kLowerRightHandle = 8,
};

// The floating shape of the canvas, in canvas coordinates (y down). GUI thread only.
class OVNGraphic {
public:
    OVNGraphic();
    virtual ~OVNGraphic();
    OVNGraphic(const OVNGraphic&) = delete;
    OVNGraphic& operator=(const OVNGraphic&) = delete;

    // Everything the graphic draws, handles included; what to redisplay.
    virtual QRectF drawingBounds() const;
    // createOrEdited is true when drawn live on the view and false when rendered for keeps.
    virtual void drawContentsInCreateOrEdited(QPainter& painter, bool createOrEdited) const;
    // Throws std::logic_error unless overridden by a graphic that draws through the base.
    virtual QPainterPath bezierPathForDrawing() const;
    // Width and caps with which the path is stroked.
    virtual QPen strokePen() const;
    virtual void drawHandles(QPainter& painter) const;
    void drawHandleAtPoint(QPainter& painter, QPointF point) const;
    virtual void makeNaturalSize();
    virtual bool isDrawingFill() const;
    virtual bool isDrawingStroke() const;
    virtual bool isContentsUnderPoint(QPointF point) const;
    virtual int handleUnderPoint(QPointF point) const;
    bool isHandleAtPointUnderPoint(QPointF handlePoint, QPointF point) const;
    // Returns the handle under the mouse afterwards: the mirrored one when the drag crossed over.
    virtual int resizeByMovingHandleToPoint(int handle, QPointF point);
    virtual void flipHorizontally();
    virtual void flipVertically();
    // The in-place editor, owned by the caller, or null.
    virtual std::unique_ptr<QGraphicsItem> newEditingViewWithSuperviewBounds(QRectF superviewBounds);
    virtual void finalizeEditingView(QGraphicsItem* editor);
    // The item inside the open editor that takes the keyboard, or null.
    virtual QGraphicsItem* editorFocusItem() const { return nullptr; }
    // Called with the old and new drawing bounds whenever they change while an editor is open;
    // only graphics whose drawing bounds follow their editor call it.
    virtual void setDrawingBoundsObserver(std::function<void(QRectF, QRectF)>) { }
    // Applies a font to the graphic's text, if it has one.
    virtual void setFont(const QFont&) { }

    // What the canvas asks of a graphic. A selection only marks a region: it is never painted,
    // and copy, cut, clean and export act on the pixels under it.
    virtual bool isSelection() const { return false; }
    // Whether copy and cut apply; each class that may be copied says so itself.
    virtual bool canCopyOrCut() const { return false; }
    // Whether a click that dragged out next to nothing gives the new graphic its natural size.
    virtual bool takesNaturalSizeWhenClicked() const { return false; }

    QRectF bounds() const { return bounds_; }
    virtual void setBounds(QRectF bounds);
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color) { fillColor_ = color; }
    QColor strokeColor() const { return strokeColor_; }
    void setStrokeColor(const QColor& color) { strokeColor_ = color; }
    double strokeWidth() const { return strokeWidth_; }
    virtual void setStrokeWidth(double width) { strokeWidth_ = width; }

    static QCursor creationCursor();
    static int creationSizingHandle() { return kLowerRightHandle; }

    // The point of handle 1-8 of a rectangle.
    static QPointF handlePoint(const QRectF& rect, int handle);
    // Grows a tight rectangle into drawing bounds: margin on every side, then one unit more.
    static QRectF grownDrawingRect(const QRectF& rect, double margin);

private:
    QRectF bounds_;
    QColor fillColor_;
    QColor strokeColor_;
    double strokeWidth_;
};

} // namespace vistrel
