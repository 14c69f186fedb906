#include "Export/OVNPaperPreview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr double kMinimumImageSide = 0.01;
constexpr QSize kPreferredSize(160, 120);

bool isDrawable(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0;
}

// The largest size of the proportions that fits in the bounds.
QSizeF fitted(QSizeF proportions, QSizeF bounds)
{
    const double scale = std::min(bounds.width() / proportions.width(), bounds.height() / proportions.height());
    return proportions * scale;
}

} // namespace

OVNPaperPreview::OVNPaperPreview(QWidget* parent)
    : QWidget(parent)
{
}

void OVNPaperPreview::setKeepAspect(qint64 keepAspect)
{
    if (keepAspect == keepAspect_)
        return;
    keepAspect_ = keepAspect;
    update();
}

void OVNPaperPreview::setPaperSize(QSizeF paperSize)
{
    if (paperSize == paperSize_)
        return;
    paperSize_ = paperSize;
    update();
}

void OVNPaperPreview::setImage(const QImage& image)
{
    image_ = image;
    update();
}

QRectF OVNPaperPreview::paperRect(QSizeF viewSize) const
{
    // A negative or NaN size typed for Custom paper draws no paper, as a zero one does.
    const QRectF bounds = QRectF(QPointF(0, 0), viewSize).adjusted(1, 1, -1, -1);
    if (!isDrawable(paperSize_) || !isDrawable(bounds.size()))
        return {};
    const QSizeF size = fitted(paperSize_, bounds.size());
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF OVNPaperPreview::pageRect(QSizeF viewSize) const
{
    const QRectF paper = paperRect(viewSize);
    const QSizeF imageSize = image_.deviceIndependentSize();
    if (paper.isEmpty() || image_.isNull() || imageSize.width() < kMinimumImageSide
        || imageSize.height() < kMinimumImageSide)
        return {};
    if (!keepAspect_)
        return paper;
    const QSizeF size = fitted(imageSize, paper.size());
    // Lower left on screen: the paper's left edge and its bottom edge (y grows downward here).
    return QRectF(QPointF(paper.left(), paper.bottom() - size.height()), size);
}

QSize OVNPaperPreview::sizeHint() const
{
    return kPreferredSize;
}

void OVNPaperPreview::paintEvent(QPaintEvent*)
{
    const QRectF paper = paperRect(size());
    if (paper.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(paper, QColor::fromRgbF(1, 0, 0, 0.25));
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen so the outline covers whole pixels on the paper's edge.
    painter.drawRect(paper.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF page = pageRect(size());
    if (!page.isEmpty())
        painter.drawImage(page, image_, QRectF(image_.rect()));
}

} // namespace vistrel
