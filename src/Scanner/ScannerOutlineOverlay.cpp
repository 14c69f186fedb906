/*
 * Paints the page outline over the live picture by repeating the picture view's own placement. The
 * setters only store their values and ask for a repaint; outlineInView() then works the polygon
 * out afresh from them and the widget's current size, so a resize needs no extra call. The outline
 * and the placement may be set in either order.
 */
#include "Scanner/ScannerOutlineOverlay.h"

#include "Core/ViewMapping.h"

#include <QPainter>

namespace vistrel {

namespace {
const QColor kOutlineColor(40, 220, 90);
const QColor kFillColor(40, 220, 90, 18);
constexpr double kOutlineWidth = 3.0;
} // namespace

ScannerOutlineOverlay::ScannerOutlineOverlay(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scannerPageOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ScannerOutlineOverlay::setOutline(const std::optional<FilterQuad>& outline, QSizeF frameSize, QRectF shown)
{
    outline_ = outline;
    frameSize_ = frameSize;
    shown_ = shown;
    update();
}

void ScannerOutlineOverlay::setPlacement(double relScale, QPointF anchor)
{
    relScale_ = relScale;
    anchor_ = anchor;
    update();
}

QPolygonF ScannerOutlineOverlay::outlineInView() const
{
    // Without an outline or a usable mapping the polygon is empty, and paintEvent() then draws
    // nothing.
    if (!outline_)
        return {};
    // The picture view fits the effect rectangle (a turned frame's picture) into the view.
    const QRectF source = shown_.isEmpty() ? QRectF(QPointF(0, 0), frameSize_) : shown_;
    const auto mapping = ViewMapping::make(QSizeF(size()), source.size(), ViewFitMode::Fit, relScale_, anchor_);
    if (!mapping)
        return {};
    // The mapping runs y upwards like the frame; the widget's y runs down.
    const QRectF placed = mapping->contentRectInView();
    const double scale = mapping->scale();
    const auto toView = [&](QPointF p) {
        // With a view 600 high, a scale of 0.5 and a placed rectangle starting at 50, a point 100
        // above the source's lower edge lies at 50 + 50 = 100 from the bottom, so at y = 500.
        return QPointF(placed.left() + (p.x() - source.left()) * scale,
            height() - (placed.top() + (p.y() - source.top()) * scale));
    };
    // The corners go round the page; with the bottom two the other way about, the sides would
    // cross.
    return QPolygonF({ toView(outline_->topLeft), toView(outline_->topRight), toView(outline_->bottomRight),
        toView(outline_->bottomLeft) });
}

void ScannerOutlineOverlay::paintEvent(QPaintEvent*)
{
    const QPolygonF outline = outlineInView();
    if (outline.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutlineColor, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kFillColor);
    painter.drawPolygon(outline);
}

} // namespace vistrel
