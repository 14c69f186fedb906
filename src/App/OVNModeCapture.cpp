#include "App/OVNModeCapture.h"

#include "App/ModeViews.h"
#include "Core/AppController.h"
#include "Core/CameraControl.h"
#include "Platform/Desktop/DialogService.h"
#include "Preview/OVNOpenGLView.h"

#include <QDebug>

namespace vistrel {

void OVNModeCapture::openController()
{
    OVNModeSwitch::openController();
    qInfo("%s", "-[OVNModeCapture openController]");
    AppController* app = appController();
    app->setForceFitMode(false);
    insertToolbars({
        { app->left_pannel1(), app->common_undo_toolbar() },
        { app->right_pannel1(), app->common_drawing_toolbar() },
        { app->bottom_pannel2(), app->common_style_toolbar() },
        { app->bottom_pannel1(), app->capture_bottom_toolbar() },
        { app->left_pannel2(), app->capture_left_toolbar() },
    });
    if (CameraControl* camera = app->cameraControl())
        camera->setupCapture();
    showPictureAndCanvas(*app, QColor::fromRgbF(0, 0, 0, 1));
    app->openGLView()->reshape();
    app->updateScaleWithAnchor(1.0, QPointF(0.5, 0.5));
}

bool OVNModeCapture::shouldCloseController()
{
    AppController* app = appController();
    CameraControl* camera = app->cameraControl();
    if (!camera)
        return true;
    if (camera->recording()) {
        const AlertRequest alert { AlertStyle::Warning, tr("Will you stop recording ?"), QString(), { tr("Yes"), tr("No") } };
        if (dialogService().runAlert(app->window(), alert) != 0)
            return false;
        camera->stopPreview();
        return true;
    }
    return camera->closeIntervalTimer();
}

void OVNModeCapture::closeController()
{
    closeCameraAndToolbars();
    OVNModeSwitch::closeController();
    qInfo("%s", "-[OVNModeCapture closeController]");
}

void OVNModeCapture::requestImageGrab()
{
    requestCameraSnapshot();
}

} // namespace vistrel
