/*
 * Carries the steps the modes share when they open and close. The canvas picture moves between the
 * canvas and this object: closing copies it out, opening puts it back. Toolbars are remembered as
 * they are inserted so that closing can take out exactly those. Each role may be null, and a step
 * whose role is missing does nothing.
 */
#include "Core/OVNModeSwitch.h"

#include "Core/CameraAccess.h"
#include "Core/CameraControl.h"
#include "Core/CanvasHost.h"
#include "Core/PictureHost.h"
#include "Core/SnapshotSink.h"
#include "Core/ToolbarHosting.h"
#include "Core/ToolbarSlots.h"

#include <QColor>
#include <QWidget>

namespace vistrel {

OVNModeSwitch::OVNModeSwitch(const ModeRoles& roles, QObject* parent)
    : QObject(parent)
    , roles_(roles)
{
}

void OVNModeSwitch::openController()
{
    if (roles_.canvas)
        roles_.canvas->resetCanvasImage(savedCanvasImage_);
    // The canvas has the picture while the mode is open; closeController() fills this again.
    savedCanvasImage_ = QImage();
}

bool OVNModeSwitch::shouldCloseController()
{
    return true;
}

void OVNModeSwitch::closeController()
{
    // The deep copy shares no pixels with the canvas, so later drawing in another mode cannot
    // alter it.
    if (roles_.canvas)
        savedCanvasImage_ = roles_.canvas->canvasImage().copy();
}

void OVNModeSwitch::requestImageGrab()
{
    if (!roles_.pictures || !roles_.snapshots)
        return;
    const QImage picture = roles_.pictures->previewPicture();
    if (!picture.isNull())
        roles_.snapshots->imageGrabCompleted(picture);
}

// Looked up anew on each call, since the controller may be installed after the mode was made.
CameraControl* OVNModeSwitch::camera() const
{
    return roles_.camera ? roles_.camera->cameraControl() : nullptr;
}

void OVNModeSwitch::insertToolbars(std::initializer_list<std::pair<QWidget*, QWidget*>> slotsAndToolbars)
{
    for (const auto& [slot, toolbar] : slotsAndToolbars) {
        // A missing slot or toolbar skips just that pair, which is how a mode passes null for a
        // toolbar it lacks.
        if (!slot || !toolbar)
            continue;
        insertToolbar(slot, toolbar);
        insertedToolbars_.emplace_back(toolbar);
    }
}

void OVNModeSwitch::insertCanvasToolbarsWith(QWidget* bottomToolbar, QWidget* leftToolbar)
{
    const ToolbarSlots* panels = roles_.toolbars;
    if (!panels)
        return;
    insertToolbars({
        { panels->left_pannel1(), panels->common_undo_toolbar() },
        { panels->right_pannel1(), panels->common_drawing_toolbar() },
        { panels->bottom_pannel2(), panels->common_style_toolbar() },
        { panels->bottom_pannel1(), bottomToolbar },
        { panels->left_pannel2(), leftToolbar },
    });
}

void OVNModeSwitch::removeInsertedToolbars()
{
    // The guarded pointers turn null when a toolbar is destroyed while inserted, so none is left
    // dangling here.
    for (const QPointer<QWidget>& toolbar : insertedToolbars_)
        removeToolbar(toolbar);
    insertedToolbars_.clear();
}

void OVNModeSwitch::showPictureAndCanvas(const QColor& background)
{
    if (PictureHost* pictures = roles_.pictures) {
        // Cleared before it is shown, so that the previous mode's picture does not appear.
        pictures->clearPicture();
        pictures->showPictureView();
        pictures->setPictureBackgroundColor(background);
    }
    if (roles_.canvas)
        roles_.canvas->showCanvas();
}

void OVNModeSwitch::hidePicture()
{
    if (PictureHost* pictures = roles_.pictures) {
        pictures->hidePictureView();
        pictures->clearPicture();
    }
}

void OVNModeSwitch::resetPictureScale()
{
    if (roles_.pictures)
        roles_.pictures->updateScaleWithAnchor(1.0, QPointF(0.5, 0.5));
}

void OVNModeSwitch::setupCamera()
{
    if (CameraControl* live = camera())
        live->setupCapture();
}

void OVNModeSwitch::closeCameraAndToolbars()
{
    // Fetched once, so that the stop and the teardown reach the same controller. Without a camera
    // the toolbars are still removed.
    CameraControl* live = camera();
    if (live)
        live->stopPreview();
    removeInsertedToolbars();
    if (live)
        live->teardownCapture();
}

void OVNModeSwitch::requestCameraSnapshot()
{
    if (CameraControl* live = camera())
        live->requestSnapImage();
}

QImage OVNModeSwitch::postImageGrab(const QImage& picture)
{
    // The base passes the picture through unchanged, to be composed and saved.
    return picture;
}

} // namespace vistrel
