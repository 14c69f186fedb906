/*
 * Shows a saved picture on a borrowed label and drives its life with one opacity animation.
 * showPicture() starts a run; the end of the fade, hide() or open() finishes it. Whether the
 * thumbnail is shown is stored only in the label's mouse-transparency attribute, which
 * setClickable() writes and isClickable() reads. An event filter on the label turns clicks and
 * keys into open() and holds the animation while the label has the focus.
 */
#include "App/SnapThumb.h"

#include "App/SnapThumbAccessible.h"
#include "Widgets/FocusFrameStyle.h"

#include <QAccessible>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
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
    // An opacity effect already on the layer is reused, since setting a new one would delete it.
    if (!opacity_) {
        opacity_ = new QGraphicsOpacityEffect(layer);
        opacity_->setOpacity(0.0);
        layer->setGraphicsEffect(opacity_);
    }
    // The run is flat at 1.0 until 1600 ms, then falls linearly to 0.0 at 2000 ms; at 1800 ms the
    // opacity is 0.5.
    animation_ = new QPropertyAnimation(opacity_, "opacity", this);
    animation_->setDuration(kDuration_ms);
    animation_->setEasingCurve(QEasingCurve::Linear);
    animation_->setKeyValueAt(0.0, 1.0);
    animation_->setKeyValueAt(kHoldFraction, 1.0);
    // The fade's end value stays, so the layer is hidden afterwards.
    animation_->setKeyValueAt(1.0, 0.0);
    // Stopping the animation partway does not emit finished, so hide() calls setClickable()
    // itself.
    connect(animation_, &QAbstractAnimation::finished, this, [this] { setClickable(false); });
    layer_->setCursor(Qt::PointingHandCursor);
    layer_->setToolTip(tr("Show in Playback"));
    layer_->setAccessibleName(tr("Show in Playback"));
    // A label draws no focus mark of its own.
    layer_->setStyleSheet(
        QStringLiteral("QLabel:focus { border: %1px solid palette(highlight); }").arg(FocusFrameStyle::kFrameWidth));
    layer_->installEventFilter(this);
    SnapThumbAccessible::installFactory(layer_);
    setClickable(false);
}

void SnapThumb::showPicture(const QImage& picture, const QUrl& file)
{
    animation_->stop();
    file_ = file;
    // The picture is scaled in device pixels to stay sharp: a 160 x 120 layer at ratio 2 gets at
    // most 320 x 240 pixels, shown at 160 x 120 once the ratio is set on the pixmap.
    const qreal ratio = layer_->devicePixelRatioF();
    QPixmap pixmap
        = QPixmap::fromImage(picture.scaled(layer_->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A frame keeps a plain white or black board visible over a board of the same colour.
    {
        QPainter painter(&pixmap);
        painter.setPen(QPen(QColor(128, 128, 128), ratio));
        // A stroke lies half on each side of its path, so the path moves in by half the pen width.
        // At ratio 2 it moves in by 1 and the 2-pixel line stays wholly inside.
        painter.drawRect(QRectF(pixmap.rect()).adjusted(ratio / 2, ratio / 2, -ratio / 2, -ratio / 2));
    }
    pixmap.setDevicePixelRatio(ratio);
    layer_->setPixmap(pixmap);
    opacity_->setOpacity(1.0);
    setClickable(true);
    animation_->start();
    // A layer that kept the focus from the previous picture gets no new FocusIn, so the hold is
    // applied here.
    if (layer_->hasFocus())
        animation_->pause();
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

void SnapThumb::open()
{
    if (!isClickable())
        return;
    // The copy keeps the signal's argument valid if a receiver calls showPicture(), which
    // overwrites file_. Hiding first means that a second open() during the signal does nothing.
    const QUrl file = file_;
    hide();
    emit clicked(file);
}

void SnapThumb::setClickable(bool clickable)
{
    layer_->setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
    layer_->setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
    // Changing the policy does not take away focus already held. The attribute is set by now, so
    // the filter ignores the resulting FocusOut.
    if (!clickable && layer_->hasFocus())
        layer_->clearFocus();
    QAccessible::State changed;
    // This marks which state bit changed, not its new value; the listener reads that from the
    // accessible interface.
    changed.invisible = true;
    QAccessibleStateChangeEvent event(layer_, changed);
    QAccessible::updateAccessibility(&event);
}

bool SnapThumb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != layer_ || !isClickable())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The left press is swallowed and the release opens; other buttons go on to the label.
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        open();
        return true;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            open();
            return true;
        default:
            break;
        }
        break;
    // Held at full opacity while the focus is on it, also while another window is active:
    // someone reaching it by keyboard or reading it needs longer than the fade gives.
    case QEvent::FocusIn:
        // Rewinding restores full opacity even in mid-fade: at 1900 ms it would be 0.25 and
        // returns to 1.0.
        animation_->pause();
        animation_->setCurrentTime(0);
        break;
    case QEvent::FocusOut:
        // Switching windows leaves the animation paused. On other focus losses it resumes from
        // time 0, giving the full 2 seconds again.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason
            && animation_->state() == QAbstractAnimation::Paused)
            animation_->resume();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vistrel
