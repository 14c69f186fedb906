#include "App/Modes/OVNModeScanner.h"

#include "App/ModeViews.h"
#include "Core/AppController.h"
#include "Core/CameraControl.h"
#include "Core/ToolbarHosting.h"

#include <QDebug>

namespace vistrel {

void OVNModeScanner::openController()
{
    OVNModeSwitch::openController();
    qInfo("%s", "-[OVNModeScanner openController]");
    AppController* app = appController();
    app->setForceFitMode(true);
    if (!scanner_capture_toolbar_)
        scanner_capture_toolbar_ = makeToolbarHost(QStringLiteral("scanner_capture_toolbar"), Qt::Horizontal, app->window());
    insertToolbars({ { app->bottom_pannel1(), scanner_capture_toolbar_ } });
    showPictureAndCanvas(*app, QColor::fromRgbF(0, 0, 0, 1));
    if (CameraControl* camera = app->cameraControl())
        camera->setupCapture();
    app->updateScaleWithAnchor(1.0, QPointF(0.5, 0.5));
}

void OVNModeScanner::closeController()
{
    closeCameraAndToolbars();
    OVNModeSwitch::closeController();
    qInfo("%s", "-[OVNModeScanner closeController]");
}

void OVNModeScanner::requestImageGrab()
{
    requestCameraSnapshot();
}

} // namespace vistrel
