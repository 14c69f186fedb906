#include "App/SnapThumb.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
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
    connect(animation_, &QAbstractAnimation::finished, this, [this] { setClickable(false); });
    layer_->setCursor(Qt::PointingHandCursor);
    layer_->setToolTip(tr("Show in Playback"));
    layer_->installEventFilter(this);
    setClickable(false);
}

void SnapThumb::showPicture(const QImage& picture, const QUrl& file)
{
    animation_->stop();
    file_ = file;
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
    setClickable(true);
    animation_->start();
}

void SnapThumb::hide()
{
    animation_->stop();
    opacity_->setOpacity(0.0);
    setClickable(false);
}

bool SnapThumb::isClickable() const
{
    return !layer_->testAttribute(Qt::WA_TransparentForMouseEvents);
}

void SnapThumb::setClickable(bool clickable)
{
    layer_->setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

bool SnapThumb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != layer_ || !isClickable())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress)
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QUrl file = file_;
        hide();
        emit clicked(file);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vistrel
