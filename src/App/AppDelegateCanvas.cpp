/*
 * Passes the modes' picture and canvas requests on to the two views that lie over each other, and
 * keeps them in step. Scale and anchor go to both through updateScaleWithAnchor(), which turns the
 * anchor's y round because the picture view counts upwards and the canvas downwards. Most methods
 * need the views from createViewStack().
 */
#include "App/AppDelegate.h"

#include "App/MainView.h"
#include "Canvas/OVNCanvasView.h"
#include "Core/CameraControl.h"
#include "Core/OVNModeSwitch.h"
#include "Export/ImageScaling.h"
#include "Preview/OVNOpenGLView.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace vistrel {

QWidget* AppDelegate::pictureView() const
{
    return openGLView_;
}

void AppDelegate::showPictureView()
{
    openGLView_->show();
}

void AppDelegate::hidePictureView()
{
    openGLView_->hide();
}

void AppDelegate::clearPicture()
{
    openGLView_->clearImage();
}

void AppDelegate::setPicture(const QImage& picture)
{
    openGLView_->setImage(picture);
}

// Gives a null image while the picture view has not been made.
QImage AppDelegate::previewPicture() const
{
    return openGLView_ ? openGLView_->picture() : QImage();
}

void AppDelegate::setPictureBackgroundColor(const QColor& color)
{
    openGLView_->setBackgroundColor(color);
}

void AppDelegate::setPictureEffectRect(QRectF effectRect)
{
    openGLView_->setEffectRect(effectRect);
}

void AppDelegate::reshapePictureView()
{
    openGLView_->reshape();
}

void AppDelegate::insertModeLayer(QWidget* layer)
{
    if (!layer)
        return;
    // The main view lays every child but the thumbnail over its whole area.
    layer->setParent(mainView_);
    // stackUnder() works only between siblings, so the new parent is set first; setParent() also
    // hides the widget, hence the show() after it.
    layer->stackUnder(canvasView_);
    layer->show();
}

void AppDelegate::removeModeLayer(QWidget* layer)
{
    // A layer that is not in the main view, such as one already removed, is left alone.
    if (!layer || layer->parentWidget() != mainView_)
        return;
    layer->hide();
    layer->setParent(window_.get());
}

void AppDelegate::showCanvas()
{
    canvasView_->show();
    canvasView_->setFocus();
}

QImage AppDelegate::canvasImage() const
{
    return canvasView_->image();
}

void AppDelegate::resetCanvasImage(const QImage& picture)
{
    canvasView_->setImage(picture);
    // Emptied after the new image is in, so undo cannot bring back the previous picture.
    canvasView_->emptyUndo();
}

// Scales the picture's size, up or down, to the largest that fits 1920 x 1440 in the same
// proportions, rounded to whole units. 640 x 480 gives s = 3 and 1920 x 1440; 1080 x 1920 gives s
// = 0.75 and 810 x 1440. A zero side gives the full 1920 x 1440.
void AppDelegate::adjustCanvasSize(QSizeF pictureSize)
{
    QSizeF size(1920, 1440);
    if (pictureSize.width() != 0 && pictureSize.height() != 0) {
        const double s = std::min(1920 / pictureSize.width(), 1440 / pictureSize.height());
        size = QSizeF(std::floor(pictureSize.width() * s + 0.5), std::floor(pictureSize.height() * s + 0.5));
    }
    if (size != canvasView_->canvasSize())
        canvasView_->setCanvasSize(size);
}

void AppDelegate::rotateCanvasImage(double degrees)
{
    const QImage rotated = imageRotatedByDegrees(canvasView_->image(), degrees);
    if (rotated.isNull())
        return;
    canvasView_->setImage(rotated);
    // A quarter turn swaps the sides, so the canvas is fitted again.
    adjustCanvasSize(rotated.deviceIndependentSize());
}

void AppDelegate::updateScaleWithAnchor(double scale, QPointF anchor)
{
    openGLView_->setRelScale(scale);
    openGLView_->setAnchor(anchor);
    // The canvas counts y downwards.
    canvasView_->setRelScale(scale);
    // An anchor y of 0.25 in the picture view is 0.75 on the canvas.
    canvasView_->setAnchor(QPointF(anchor.x(), 1.0 - anchor.y()));
    canvasView_->updateBounds();
}

void AppDelegate::panPicture(QPointF viewDelta)
{
    const auto mapping = openGLView_->mapping(QSizeF(openGLView_->size()));
    if (!mapping)
        return;
    // The picture view counts y upwards.
    const QPointF from = mapping->anchor();
    const QPointF to = mapping->pannedAnchor(QPointF(viewDelta.x(), -viewDelta.y()));
    if (to != from)
        updateScaleWithAnchor(openGLView_->relScale(), to);
    const QSizeF shown = mapping->contentRectInView().size();
    // Turns the anchor's shift back into points, y down. With 1000 x 500 shown, a drag of (30, 10)
    // that moves the anchor only from x 0.50 to 0.48 has used (20, 0); the rest, (10, 10), goes to
    // the camera as the fractions (0.01, 0.02).
    const QPointF moved((from.x() - to.x()) * shown.width(), (to.y() - from.y()) * shown.height());
    const QPointF rest = viewDelta - moved;
    if (cameraControl_ && !rest.isNull())
        cameraControl_->panZoomedPicture(QPointF(rest.x() / shown.width(), rest.y() / shown.height()));
}

void AppDelegate::keepPictureInView()
{
    const auto mapping = openGLView_->mapping(QSizeF(openGLView_->size()));
    if (!mapping)
        return;
    // A pan by nothing still applies the edge limits, so the result differs from the anchor only
    // when that lay outside them.
    const QPointF held = mapping->pannedAnchor(QPointF());
    if (held != mapping->anchor())
        updateScaleWithAnchor(openGLView_->relScale(), held);
}

void AppDelegate::updateEfffectRect(QRectF effectRect)
{
    openGLView_->setEffectRect(effectRect);
    canvasView_->setEffectRect(effectRect);
}

} // namespace vistrel
