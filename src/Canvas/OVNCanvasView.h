#pragma once

#include "Canvas/OVNCanvasBitmap.h"
#include "Core/ViewMapping.h"

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <vector>

class QGraphicsScene;

namespace vistrel {

class CanvasTool;
class OVNCanvasUndoHistory;
class OVNGraphic;
struct OVNGraphicClass;

enum OVNCanvasTool : int {
    kCanvasToolNone = 0,
    kCanvasToolPencil = 1,
    kCanvasToolEraser = 2,
    kCanvasToolLine = 3,
    kCanvasToolArrow = 4,
    kCanvasToolRectangle = 5,
    kCanvasToolEllipse = 6,
    kCanvasToolText = 7,
    kCanvasToolSelection = 8,
};

enum OVNMouseDragType : int {
    kDragNone = 0,
    kDragMove = 1,
    kDragResize = 2,
    kDragPencil = 3,
    kDragEraser = 4,
};

enum class OVNFinish { Discard, Paint };

// The annotation canvas over the picture. Finished drawing lives in the canvas bitmap; the one
// shape being made or edited floats over it as the current graphic. The scene is in canvas units
// (one unit per bitmap pixel, y down) and the view transform fits or fills the view with the
// canvas like the picture view, so an in-place text editor scales with the picture. Where nothing
// is drawn the view is transparent. GUI thread only.
class OVNCanvasView : public QGraphicsView {
    Q_OBJECT
    Q_PROPERTY(int canvasTool READ canvasTool WRITE setCanvasTool NOTIFY canvasToolChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)
    Q_PROPERTY(bool canCopyOrCut READ canCopyOrCut NOTIFY canCopyOrCutChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth)

public:
    static constexpr double kPasteOffset = 72;

    explicit OVNCanvasView(QWidget* parent = nullptr);
    ~OVNCanvasView() override;

    // Style given to new graphics and the pencil; applied at once to the current graphic.
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);
    QColor strokeColor() const { return strokeColor_; }
    void setStrokeColor(const QColor& color);
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width);
    // Applies the font to the text box being edited, if any.
    void changeFont(const QFont& font);

    int canvasTool() const { return canvasTool_; }
    void setCanvasTool(int tool);
    bool canUndo() const { return canUndo_; }
    bool canRedo() const { return canRedo_; }
    bool canCopyOrCut() const { return canCopyOrCut_; }

    // Geometry.
    QSizeF canvasSize() const;
    void setCanvasSize(QSizeF size);
    double relScale() const { return relScale_; }
    void setRelScale(double scale);
    QPointF anchor() const { return anchor_; }
    void setAnchor(QPointF anchor);
    QRectF effectRect() const { return effectRect_; }
    void setEffectRect(QRectF rect);
    // The canvas rectangle the view shows, in canvas units.
    QRectF bounds() const { return bounds_; }
    void updateBounds();
    QRectF activeRegion() const;
    // Where the view asks whether the canvas fits or fills it (the application's choice); Fit
    // without one.
    void setFitModeSource(ViewFitModeSource source);

    // Pictures in and out.
    QImage image() const;
    void setImage(const QImage& picture);
    QImage createImageWithCanvasRect(QRectF rect) const;
    QImage createImageWithGraphic(const OVNGraphic* graphic) const;
    std::unique_ptr<OVNGraphic> createGraphicWithCanvasRect(QRectF rect) const;

    // Drawing primitives; each records nothing itself and redisplays what it changed.
    void canvasLineFromPointToPoint(QPointF from, QPointF to);
    void canvasClearRect(QRectF rect);
    void canvasPaintGraphic(const OVNGraphic* graphic);

    // Undo.
    void registerUndoImage();
    void emptyUndo();
    void updateUndoStatus();
    const OVNCanvasUndoHistory& undoHistory() const { return *history_; }

    // The floating graphic.
    OVNGraphic* currentGraphic() const { return currentGraphic_.get(); }
    void setCurrentGraphic(std::unique_ptr<OVNGraphic> graphic);
    const OVNGraphicClass* graphicClass() const;
    std::unique_ptr<OVNGraphic> createGraphicOfClassAtPoint(const OVNGraphicClass* graphicClass, QPointF point) const;
    void finishCurrentGraphic(OVNFinish finish);
    void deleteTrivialGraphic();
    OVNGraphic* hitGraphicUnderPoint(QPointF point, int* handle) const;
    void startEditing();
    void stopEditing();
    QGraphicsItem* editingView() const { return editingView_.get(); }

    QRectF pencilRect() const { return pencilRect_; }
    void setPencilRect(QRectF rect);
    QPointF lastMouseLocation() const { return lastMouseLocation_; }
    int mouseDragType() const { return mouseDragType_; }
    int resizingHandle() const { return resizingHandle_; }
    bool isNewGraphic() const { return isNewGraphic_; }
    bool hidingHandles() const { return hidingHandles_; }

    // For the tools: a new graphic of the class at the point becomes current and follows the
    // mouse by the class's sizing handle; the cursor, unless the mouse is over the open editor.
    void dragOutNewGraphic(const OVNGraphicClass& graphicClass, QPointF point);
    void setCursorOutsideEditor(QPointF point, const QCursor& cursor);

    // The import and export of the panels, for a chosen file.
    bool importImageFromFile(const QString& path);
    bool exportImageToFile(const QString& path) const;
    QImage exportedImage() const;

    // Redisplays a rectangle in canvas units.
    void setNeedsDisplayInRect(QRectF rect);

public slots:
    void canvasChangeTool(int tool);
    void canvasClean();
    void canvasCopy();
    void canvasCut();
    void canvasUndo();
    void canvasRedo();
    void canvasImport();
    void canvasExport();
    void canvasDelete();
    void selectAll();
    void insertNewline();
    void cancelOperation();

signals:
    void canvasToolChanged(int tool);
    // A double-click on the picture while no tool is chosen (the window toggles full screen).
    void pictureDoubleClicked();
    // The picture was dragged with the middle button, or the left one while no tool is chosen
    // and nothing is grabbed, by this far in the view's pixels (y down); the window pans it.
    void pictureDragged(QPointF viewDelta);
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void canCopyOrCutChanged(bool canCopyOrCut);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void replaceBitmap(OVNCanvasBitmap bitmap);
    void bitmapReplaced();
    void updateCanCopyOrCut();
    void setCanUndoRedo(bool canUndo, bool canRedo);
    QRectF canvasRect() const;
    bool isInsideEditor(QPointF point) const;
    void mouseDraggedTo(QPointF point);
    void flushPendingDrags();
    void mouseDown(QPointF point);
    void startPanning(QMouseEvent* event);
    void mouseUp();
    void mouseMovedTo(QPointF point);
    void paintInCanvas(const QRect& damage, const std::function<void(QPainter&)>& draw);
    // Replaces the current selection by a floating copy of its pixels; the selection's bounds.
    QRectF floatCopyOfSelection();

    QGraphicsScene* scene_;
    OVNCanvasBitmap bitmap_;
    std::unique_ptr<OVNCanvasUndoHistory> history_;

    QColor fillColor_;
    QColor strokeColor_;
    double strokeWidth_ = 8.0;
    int canvasTool_ = kCanvasToolNone;
    bool canUndo_ = false;
    bool canRedo_ = false;
    bool canCopyOrCut_ = false;

    double relScale_ = 1.0;
    QPointF anchor_ { 0.5, 0.5 };
    QRectF effectRect_;
    QRectF bounds_;
    ViewFitModeSource fitModeSource_;

    std::unique_ptr<OVNGraphic> currentGraphic_;
    std::unique_ptr<QGraphicsItem> editingView_;
    QRectF pencilRect_;
    QPointF lastMouseLocation_;
    int mouseDragType_ = kDragNone;
    int resizingHandle_ = 0;
    bool isNewGraphic_ = false;
    bool hidingHandles_ = false;
    // The tool of the last press on the empty canvas; its strokes get the drags.
    const CanvasTool* pressTool_ = nullptr;

    // Drag positions waiting for their turn of the main loop, oldest first.
    std::vector<QPointF> pendingDrags_;
    // A press that went to the text editor; its moves and release go there too.
    bool editorHasMouse_ = false;
    // While the picture is dragged: the button and where the pointer was last, in view pixels.
    Qt::MouseButton panButton_ = Qt::NoButton;
    QPointF panFrom_;
};

} // namespace vistrel
