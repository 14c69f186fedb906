/*
 * Runs the live camera mode on roles and a camera that may be null, skipping the steps that need a
 * missing one. Leaving takes two stages: shouldCloseController() may refuse and changes nothing
 * when the user declines, while closeController() tears down without asking.
 */
#include "App/OVNModeCapture.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/CameraControl.h"
#include "Core/PictureHost.h"
#include "Core/ToolbarSlots.h"
#include "Platform/Desktop/DialogService.h"

#include <QColor>
#include <QDebug>

namespace vistrel {

void OVNModeCapture::openController()
{
    OVNModeSwitch::openController();
    qCInfo(lcApp, "%s", "-[OVNModeCapture openController]");
    PictureHost* pictures = roles().pictures;
    if (pictures)
        pictures->setForceFitMode(false);
    if (const ToolbarSlots* panels = roles().toolbars)
        insertCanvasToolbarsWith(panels->capture_bottom_toolbar(), panels->capture_left_toolbar());
    setupCamera();
    showPictureAndCanvas(QColor::fromRgbF(0, 0, 0, 1));
    if (pictures)
        pictures->reshapePictureView();
    resetPictureScale();
}

bool OVNModeCapture::shouldCloseController()
{
    CameraControl* live = camera();
    // With no camera there is nothing to stop, so the mode may close.
    if (!live)
        return true;
    if (live->recording()) {
        const AlertRequest alert { AlertStyle::Warning, tr("Will you stop recording ?"), QString(),
            { tr("Yes"), tr("No") } };
        // Result 0 stands for the first button, "Yes". Any other result keeps the mode open and
        // the recording running.
        if (dialogService().runAlert(roles().pictures ? roles().pictures->window() : nullptr, alert) != 0)
            return false;
        live->stopPreview();
        return true;
    }
    // When not recording, the interval timer's answer decides whether the mode may close.
    return live->closeIntervalTimer();
}

void OVNModeCapture::closeController()
{
    closeCameraAndToolbars();
    OVNModeSwitch::closeController();
    qCInfo(lcApp, "%s", "-[OVNModeCapture closeController]");
}

void OVNModeCapture::requestImageGrab()
{
    requestCameraSnapshot();
}

} // namespace vistrel
