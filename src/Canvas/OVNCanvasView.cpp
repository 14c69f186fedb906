/*
 * Keeps the canvas pixels, maps them to the widget and changes them so that each drawing can be
 * undone. A drawing call works out the pixel rectangle it may touch, lets the history save what
 * lies there, changes the pixels and then asks for a repaint. That order matters: the history has
 * to hear of a rectangle while its old pixels are still in place. On screen the bitmap comes
 * first, then the current graphic with its handles, then the pencil or eraser outline. Size,
 * scale, anchor and fit mode all meet in updateBounds, which turns them into the view transform.
 */
#include "Canvas/OVNCanvasView.h"
#include "Canvas/PictureOverlayView.h"
#include "Platform/Foundation/LogCategories.h"

#include "Canvas/CanvasGeometry.h"
#include "Canvas/OVNCanvasUndoHistory.h"
#include "Canvas/OVNGraphic.h"
#include "Canvas/OVNImage.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vistrel {

namespace {
constexpr QSize kInitialCanvasSize(1920, 1080);
// A scene large enough for any editor position; the view shows only `bounds`.
constexpr double kSceneExtent = 1.0e6;
} // namespace

// The history is given the address of bitmap_, so later code assigns new contents into that same
// member, and the declaration order in the class destroys the history before the bitmap.
OVNCanvasView::OVNCanvasView(QWidget* parent)
    : QGraphicsView(parent)
    , scene_(new QGraphicsScene(this))
    , history_(std::make_unique<OVNCanvasUndoHistory>(&bitmap_))
    , fillColor_(QColor::fromRgbF(0, 0, 1, 0.5))
    , strokeColor_(QColor::fromRgbF(1, 0, 0, 1))
{
    setUpPictureOverlayView(*this, *scene_, kSceneExtent);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setMouseTracking(true);
    // Mouse events of a scroll area arrive through its viewport, so tracking has to be on there
    // too for moves with no button held.
    viewport()->setMouseTracking(true);
    setAccessibleName(tr("Canvas"));

    connect(history_.get(), &OVNCanvasUndoHistory::undoStatusChanged, this, &OVNCanvasView::updateUndoStatus);
    setCanvasSize(kInitialCanvasSize);
    updateBounds();
}

OVNCanvasView::~OVNCanvasView()
{
    // Closes an open editor while the graphic, the scene and the view are all still alive, as
    // stopEditing uses all three.
    stopEditing();
}

void OVNCanvasView::setFillColor(const QColor& color)
{
    fillColor_ = color;
    if (currentGraphic_) {
        currentGraphic_->setFillColor(color);
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    }
}

void OVNCanvasView::setStrokeColor(const QColor& color)
{
    strokeColor_ = color;
    if (currentGraphic_) {
        currentGraphic_->setStrokeColor(color);
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    }
}

void OVNCanvasView::setStrokeWidth(double width)
{
    strokeWidth_ = width;
    if (currentGraphic_) {
        // A thinner stroke can shrink the drawing bounds, so the old area is marked before the
        // change and the new one after it; otherwise the rim of the old stroke could stay on
        // screen.
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
        currentGraphic_->setStrokeWidth(width);
        setNeedsDisplayInRect(currentGraphic_->drawingBounds());
    }
}

void OVNCanvasView::setCanvasTool(int tool)
{
    if (tool == canvasTool_) {
        return;
    }
    canvasTool_ = tool;
    emit canvasToolChanged(tool);
}

QSizeF OVNCanvasView::canvasSize() const
{
    return QSizeF(bitmap_.size());
}

QRectF OVNCanvasView::canvasRect() const
{
    return QRectF(QPointF(0, 0), canvasSize());
}

void OVNCanvasView::setCanvasSize(QSizeF size)
{
    // Fractions are cut off, so 1920.9 by 1080 counts as 1920 by 1080. A size under one pixel, or
    // equal to the present one, returns before the history is cleared, and the undo steps survive.
    const QSize pixels(int(size.width()), int(size.height()));
    if (pixels.width() < 1 || pixels.height() < 1 || pixels == bitmap_.size()) {
        return;
    }
    // Steps saved at the old size cannot be laid back onto the stretched pixels.
    history_->clear();
    bitmap_ = bitmap_.stretched(pixels);
    qCDebug(lcCanvas, "canvasSize = (%ld, %ld)", long(pixels.width()), long(pixels.height()));
    bitmapReplaced();
}

void OVNCanvasView::setRelScale(double scale)
{
    if (scale == relScale_) {
        return;
    }
    relScale_ = scale;
    updateBounds();
}

void OVNCanvasView::setAnchor(QPointF anchor)
{
    if (anchor == anchor_) {
        return;
    }
    anchor_ = anchor;
    updateBounds();
}

void OVNCanvasView::setEffectRect(QRectF rect)
{
    if (rect == effectRect_) {
        return;
    }
    effectRect_ = rect;
    updateBounds();
}

void OVNCanvasView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    updateBounds();
}

void OVNCanvasView::updateBounds()
{
    const ViewFitMode fitMode = fitModeSource_ ? fitModeSource_() : ViewFitMode::Fit;
    const auto mapping = ViewMapping::make(QSizeF(width(), height()), canvasSize(), fitMode, relScale_, anchor_);
    // With no mapping the former bounds, handle width and transform stay in force.
    if (!mapping) {
        return;
    }
    bounds_ = mapping->viewRectInContent();
    // Handles grow in canvas units as the picture shrinks: a base scale of 0.5 gives 16, while a
    // base scale of 8 would give 1 and is raised to 2. deleteTrivialGraphic measures graphics
    // against the same value.
    OVNGraphicHandleWidth = std::max(2.0, 8.0 / mapping->baseScale());
    setTransform(QTransform::fromScale(mapping->scale(), mapping->scale()));
    // The transform and the scene rectangle are set before centring, because centerOn can scroll
    // only within the range they leave.
    setSceneRect(bounds_);
    centerOn(bounds_.center());
    viewport()->update();
}

void OVNCanvasView::setFitModeSource(ViewFitModeSource source)
{
    fitModeSource_ = std::move(source);
    updateBounds();
}

QRectF OVNCanvasView::activeRegion() const
{
    if (currentGraphic_ && currentGraphic_->isSelection()) {
        return clippedRect(currentGraphic_->bounds(), canvasRect());
    }
    return canvasRect();
}

QImage OVNCanvasView::image() const
{
    return bitmap_.image();
}

void OVNCanvasView::setImage(const QImage& picture)
{
    // A null picture takes the present canvas size, so it goes down the tile branch below like a
    // picture of equal size.
    const QSize size = picture.isNull() ? bitmap_.size() : QSize(int(picture.width()), int(picture.height()));
    if (size.width() < 1 || size.height() < 1) {
        return;
    }
    OVNCanvasBitmap next = OVNCanvasBitmap::withPicture(picture, size);
    if (next.size() == bitmap_.size()) {
        // Only the tiles that differ need saving.
        history_->registerUndoImage();
        const int side = OVNCanvasUndoHistory::kTileSide;
        for (int y = 0; y < size.height(); y += side) {
            for (int x = 0; x < size.width(); x += side) {
                // Tiles at the right and bottom edges are cut to the bitmap, which keeps the
                // comparison inside each row.
                const QRect tile = QRect(x, y, side, side) & bitmap_.rect();
                for (int row = tile.top(); row <= tile.bottom(); ++row) {
                    // Pixels take four bytes, so a tile starting at x = 100 begins at byte 400 of
                    // its row. The first differing row is enough to save the whole tile and end
                    // the loop.
                    const size_t offset = size_t(tile.left()) * 4;
                    if (std::memcmp(bitmap_.image().constScanLine(row) + offset,
                            next.image().constScanLine(row) + offset, size_t(tile.width()) * 4)
                        != 0) {
                        history_->willChangeRect(tile);
                        break;
                    }
                }
            }
        }
    } else {
        // Tiles cut from one size do not fit a bitmap of another, so the whole bitmap is saved.
        history_->registerWholeImage();
    }
    // The old pixels are read and saved above, so they may be replaced only now.
    bitmap_ = std::move(next);
    bitmapReplaced();
}

void OVNCanvasView::bitmapReplaced()
{
    updateBounds();
    viewport()->update();
}

QImage OVNCanvasView::createImageWithCanvasRect(QRectF rect) const
{
    if (rect.isEmpty()) {
        return {};
    }
    // Sizes are rounded up so that a partly covered last pixel is kept: a width of 10.2 gives 11.
    QImage picture(
        QSize(int(std::ceil(rect.width())), int(std::ceil(rect.height()))), QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Shifting the bitmap by the rectangle's origin puts that corner at (0, 0); parts of the
    // rectangle beyond the bitmap stay transparent.
    painter.drawImage(QPointF(-rect.x(), -rect.y()), bitmap_.image());
    return picture;
}

QImage OVNCanvasView::createImageWithGraphic(const OVNGraphic* graphic) const
{
    if (!graphic) {
        return {};
    }
    const QRectF frame = graphic->drawingBounds();
    if (frame.isEmpty()) {
        return {};
    }
    QImage picture(
        QSize(int(std::ceil(frame.width())), int(std::ceil(frame.height()))), QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.translate(-frame.x(), -frame.y());
    // The same false flag as in canvasPaintGraphic, so the picture shows what painting the graphic
    // into the bitmap would draw.
    graphic->drawContentsInCreateOrEdited(painter, false);
    return picture;
}

std::unique_ptr<OVNGraphic> OVNCanvasView::createGraphicWithCanvasRect(QRectF rect) const
{
    const QRectF clipped = clippedRect(rect, canvasRect());
    if (clipped.isEmpty()) {
        return nullptr;
    }
    // A rectangle centred at (200, 100) gives an image placed at (272, 172), so the copy appears
    // shifted from its source. The null result above tells callers that nothing of the rectangle
    // lay on the canvas.
    return std::make_unique<OVNImage>(
        clipped.center() + QPointF(kPasteOffset, kPasteOffset), createImageWithCanvasRect(clipped));
}

void OVNCanvasView::paintInCanvas(const QRect& damage, const std::function<void(QPainter&)>& draw)
{
    const QRect r = damage & bitmap_.rect();
    if (r.isEmpty()) {
        return;
    }
    // Has to come before the painter opens, since the history must save the pixels as they were.
    history_->willChangeRect(r);
    {
        QPainter painter(&bitmap_.mutableImage());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        // Nothing outside the damage may change, or undo would miss it.
        painter.setClipRect(r);
        draw(painter);
    }
    // The painter's block has closed by now, so the drawing is complete before the repaint is
    // asked for.
    setNeedsDisplayInRect(r);
}

void OVNCanvasView::canvasLineFromPointToPoint(QPointF from, QPointF to)
{
    const double w = strokeWidth_;
    const QRectF changed(std::min(from.x(), to.x()) - w / 2, std::min(from.y(), to.y()) - w / 2,
        std::abs(to.x() - from.x()) + w, std::abs(to.y() - from.y()) + w);
    // From (10, 10) to (20, 10) at width 8 the changed area runs from 6 to 24 across and from 6 to
    // 14 down. The extra pixel on each side leaves room for antialiased edges, which the clip
    // would otherwise cut off.
    paintInCanvas(coveringPixelRect(changed).adjusted(-1, -1, 1, 1), [&](QPainter& painter) {
        QPen pen(strokeColor_, w);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        if (from == to) {
            // A zero-length segment draws the round dot of its cap.
            painter.setPen(Qt::NoPen);
            painter.setBrush(strokeColor_);
            painter.drawEllipse(from, w / 2, w / 2);
        } else {
            painter.drawLine(from, to);
        }
    });
}

void OVNCanvasView::canvasClearRect(QRectF rect)
{
    const QRectF clipped = clippedRect(rect, canvasRect());
    if (clipped.isEmpty()) {
        return;
    }
    // The edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, so rectangles that
    // share an edge leave no gap and do not overlap. A very thin rectangle can round to nothing.
    const int left = int(std::round(clipped.left())), top = int(std::round(clipped.top()));
    const QRect pixels(left, top, int(std::round(clipped.right())) - left, int(std::round(clipped.bottom())) - top);
    if (pixels.isEmpty()) {
        return;
    }
    history_->willChangeRect(pixels);
    bitmap_.clearRect(pixels);
    setNeedsDisplayInRect(pixels);
}

void OVNCanvasView::canvasPaintGraphic(const OVNGraphic* graphic)
{
    if (!graphic) {
        return;
    }
    // Registers the undo step itself, ahead of the painting, so finishCurrentGraphic and
    // canvasCopy need not. The line and clear calls leave that to their callers.
    registerUndoImage();
    paintInCanvas(coveringPixelRect(graphic->drawingBounds()).adjusted(-1, -1, 1, 1),
        [graphic](QPainter& painter) { graphic->drawContentsInCreateOrEdited(painter, false); });
}

void OVNCanvasView::registerUndoImage()
{
    history_->registerUndoImage();
    updateUndoStatus();
}

void OVNCanvasView::emptyUndo()
{
    history_->clear();
    updateUndoStatus();
}

void OVNCanvasView::updateUndoStatus()
{
    setCanUndoRedo(history_->canUndo(), history_->canRedo());
}

void OVNCanvasView::setCanUndoRedo(bool canUndo, bool canRedo)
{
    // Each flag is stored before its signal goes out, so a listener that reads the property back
    // gets the new value, and an unchanged flag emits nothing.
    if (canUndo != canUndo_) {
        canUndo_ = canUndo;
        emit canUndoChanged(canUndo);
    }
    if (canRedo != canRedo_) {
        canRedo_ = canRedo;
        emit canRedoChanged(canRedo);
    }
}

void OVNCanvasView::canvasUndo()
{
    history_->undo();
    // A step that holds a whole image can bring back another canvas size, so the bounds are worked
    // out again and not just repainted.
    bitmapReplaced();
    updateUndoStatus();
}

void OVNCanvasView::canvasRedo()
{
    history_->redo();
    bitmapReplaced();
    updateUndoStatus();
}

void OVNCanvasView::setNeedsDisplayInRect(QRectF rect)
{
    if (rect.isEmpty()) {
        return;
    }
    // Mapping to whole view pixels can trim soft edges, hence two pixels more on each side.
    viewport()->update(mapFromScene(rect).boundingRect().adjusted(-2, -2, 2, 2));
}

void OVNCanvasView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Only the exposed part of the bitmap is drawn. Source and target are the same rectangle
    // because a scene unit is one bitmap pixel.
    const QRect pixels = coveringPixelRect(clippedRect(rect, canvasRect())) & bitmap_.rect();
    if (!pixels.isEmpty() && !bitmap_.isBlank()) {
        painter->drawImage(QRectF(pixels), bitmap_.image(), QRectF(pixels));
    }
    // Painted as background, the graphic lies beneath an open editor, which is an item of the
    // scene.
    if (currentGraphic_) {
        currentGraphic_->drawContentsInCreateOrEdited(*painter, true);
        if (!hidingHandles_) {
            currentGraphic_->drawHandles(*painter);
        }
    }
    if (!pencilRect_.isEmpty() && (canvasTool_ == kCanvasToolPencil || canvasTool_ == kCanvasToolEraser)) {
        const QRectF outline = pencilRect_.adjusted(1, 1, -1, -1);
        painter->save();
        if (canvasTool_ == kCanvasToolPencil) {
            QColor opaque = strokeColor_;
            // The outline ignores the stroke's transparency, so it stays visible with a faint
            // colour. A pen of width 0 is cosmetic and stays one pixel wide at any zoom.
            opaque.setAlphaF(1.0);
            painter->setPen(QPen(opaque, 0));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(outline);
        } else {
            painter->setPen(QPen(Qt::black, 0));
            painter->setBrush(Qt::white);
            painter->drawRect(outline);
        }
        painter->restore();
    }
}

void OVNCanvasView::setPencilRect(QRectF rect)
{
    if (rect == pencilRect_) {
        return;
    }
    // Both the old and the new place are redrawn, or the outline would leave a trail as it moves.
    setNeedsDisplayInRect(pencilRect_);
    pencilRect_ = rect;
    setNeedsDisplayInRect(pencilRect_);
}

} // namespace vistrel
