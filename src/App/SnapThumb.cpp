#include "App/SnapThumb.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>

namespace vistrel {

SnapThumb::SnapThumb(QLabel* layer)
    : QObject(layer)
    , layer_(layer)
    , opacity_(qobject_cast<QGraphicsOpacityEffect*>(layer->graphicsEffect()))
{
    if (!opacity_) {
        opacity_ = new QGraphicsOpacityEffect(layer);
        opacity_->setOpacity(0.0);
        layer->setGraphicsEffect(opacity_);
    }
    animation_ = new QPropertyAnimation(opacity_, "opacity", this);
    animation_->setDuration(kDuration_ms);
    animation_->setEasingCurve(QEasingCurve::Linear);
    animation_->setKeyValueAt(0.0, 1.0);
    animation_->setKeyValueAt(kHoldFraction, 1.0);
    // The fade's end value stays, so the layer is hidden afterwards.
    animation_->setKeyValueAt(1.0, 0.0);
}

void SnapThumb::showPicture(const QImage& picture)
{
    animation_->stop();
    const qreal ratio = layer_->devicePixelRatioF();
    QPixmap pixmap
        = QPixmap::fromImage(picture.scaled(layer_->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A frame keeps a plain white or black board visible over a board of the same colour.
    {
        QPainter painter(&pixmap);
        painter.setPen(QPen(QColor(128, 128, 128), ratio));
        painter.drawRect(QRectF(pixmap.rect()).adjusted(ratio / 2, ratio / 2, -ratio / 2, -ratio / 2));
    }
    pixmap.setDevicePixelRatio(ratio);
    layer_->setPixmap(pixmap);
    opacity_->setOpacity(1.0);
    animation_->start();
}

} // namespace vistrel
