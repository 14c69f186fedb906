#include "App/AppDelegate.h"

#include "Capture/OVNOpenGLView.h"
#include "Core/CameraControl.h"
#include "Core/OVNModeSwitch.h"

#include <QDebug>
#include <QGuiApplication>

namespace vistrel {

QImage AppDelegate::previewPicture() const
{
    return openGLView_ ? openGLView_->picture() : QImage();
}

QImage AppDelegate::canvasImage() const
{
    return QImage();
}

void AppDelegate::resetCanvasImage(const QImage&)
{
}

void AppDelegate::adjustCanvasSize(QSizeF)
{
}

void AppDelegate::rotateCanvasImage(double)
{
}

void AppDelegate::updateScaleWithAnchor(double scale, QPointF anchor)
{
    openGLView_->setRelScale(scale);
    openGLView_->setAnchor(anchor);
}

void AppDelegate::updateEfffectRect(QRectF effectRect)
{
    openGLView_->setEffectRect(effectRect);
}

void AppDelegate::makeStillSnap(QObject*)
{
    qInfo("makeStillSnap");
    snapFullImage_ = false;
    needPromptSaveFileName_ = QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
    if (currentMode_)
        currentMode_->requestImageGrab();
}

void AppDelegate::selfTimerTriggered(QObject*)
{
    qInfo("selfTimerTriggered");
    needPromptSaveFileName_ = false;
    snapFullImage_ = true;
    if (currentMode_)
        currentMode_->requestImageGrab();
}

void AppDelegate::imageGrabCompleted(const QImage& picture)
{
    qInfo("imageGrabCompleted");
    if (!currentMode_)
        return;
    // Composing the canvas over the picture and saving it come with the canvas.
    currentMode_->postImageGrab(picture);
}

} // namespace vistrel
