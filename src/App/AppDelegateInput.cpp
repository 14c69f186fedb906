/*
 * Watches the input the controller receives. The event filter stores the latest mouse, key or
 * wheel event in lastInputEvent_, and a timed check hands that record to idleMouse_, whose answer
 * fades the toolbar toggle out or back in. Separately, Control with the wheel becomes a camera
 * zoom step. The filter only observes: it returns the base class's answer, so an event still goes
 * on to its receiver.
 */
#include "App/AppDelegate.h"

#include "Core/CameraControl.h"
#include "Core/Timer.h"
#include "Preview/OVNOpenGLView.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QWheelEvent>

namespace vistrel {

namespace {
constexpr double kZoomWheelThreshold = 0.1;
constexpr int kFade_ms = 250;

// Scroll distance in lines, as the desktop reports it: one wheel notch is one line.
double wheelDeltaY(const QWheelEvent& wheel)
{
    return wheel.angleDelta().y() / 120.0;
}
} // namespace

void AppDelegate::processEvent(QEvent* event)
{
    if (!event || event->type() != QEvent::Wheel)
        return;
    const auto& wheel = static_cast<const QWheelEvent&>(*event);
    if (!(wheel.modifiers() & Qt::ControlModifier) || !cameraControl_)
        return;
    const double delta = wheelDeltaY(wheel);
    // One event gives one step, however far it scrolls: a delta of 360 is 3.0 lines and still
    // zooms once. The comparison is strict, so a small touchpad delta of 12, exactly 0.1, does
    // nothing.
    if (delta > kZoomWheelThreshold)
        cameraControl_->setAppZoomStep(1);
    else if (delta < -kZoomWheelThreshold)
        cameraControl_->setAppZoomStep(2);
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    recordInputEvent(watched, event);
    if (watched == openGLView_ && event->type() == QEvent::Resize)
        keepPictureInView();
    return QObject::eventFilter(watched, event);
}

void AppDelegate::recordInputEvent(QObject* receiver, QEvent* event)
{
    // Input reaches a window before its widgets, whether or not they track the mouse.
    if (!receiver->isWindowType())
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // Both tests are needed: a drag reports no button of its own and shows the left one only
        // in buttons(), while a release names it in button() after it has left buttons().
        const bool left = mouse->button() == Qt::LeftButton || (mouse->buttons() & Qt::LeftButton);
        if (left)
            lastInputEvent_ = { LastInputEvent::Kind::LeftButton, mouse->scenePosition() };
        else if (event->type() == QEvent::MouseMove)
            lastInputEvent_ = { LastInputEvent::Kind::MouseMoved, mouse->scenePosition() };
        else
            lastInputEvent_ = { LastInputEvent::Kind::Other, mouse->scenePosition() };
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::MouseButtonDblClick:
        // The empty position does no harm, because the idle check reads a location only for the
        // LeftButton and MouseMoved kinds.
        lastInputEvent_ = { LastInputEvent::Kind::Other, QPointF() };
        break;
    default:
        break;
    }
}

void AppDelegate::onCheckMouseTimer()
{
    if (QApplication::activeModalWidget())
        return;
    const QRectF content = window_->contentView()->geometry();
    const bool idle = idleMouse_.tick(lastInputEvent_, content);
    // Acting only on a change keeps a running fade from being started again at each tick.
    if (idle != hideToolbarButtonFaded_)
        setHideToolbarButtonFaded(idle);
}

void AppDelegate::setHideToolbarButtonFaded(bool faded)
{
    hideToolbarButtonFaded_ = faded;
    QToolButton* button = window_->hideToolbarButton();
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(button);
        effect->setOpacity(1.0);
        button->setGraphicsEffect(effect);
    }
    auto* fade = new QPropertyAnimation(effect, "opacity", button);
    fade->setDuration(kFade_ms);
    // With no start value the fade begins at the present opacity, so one reversed at 0.4 carries
    // on from 0.4 without a jump.
    fade->setEndValue(faded ? 0.0 : 1.0);
    if (faded) {
        connect(fade, &QPropertyAnimation::finished, button, [this, button] {
            // The flag is read again when the fade ends, as the toggle may have been called back
            // during those 250 ms.
            if (hideToolbarButtonFaded_)
                button->hide();
        });
    } else {
        button->show();
    }
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace vistrel
