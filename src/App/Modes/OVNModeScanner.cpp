/*
 * Runs the camera as a page scanner, reaching the picture and the panel slots through roles that
 * may each be null. Opening fixes the fit, places the toolbar, then starts on the views and
 * camera; closing undoes camera and toolbars before the base class.
 */
#include "App/Modes/OVNModeScanner.h"

#include "Core/PictureHost.h"
#include "Core/ToolbarHosting.h"
#include "Core/ToolbarSlots.h"

#include <QColor>
#include <QDebug>

namespace vistrel {

void OVNModeScanner::openController()
{
    OVNModeSwitch::openController();
    qInfo("%s", "-[OVNModeScanner openController]");
    PictureHost* pictures = roles().pictures;
    if (pictures)
        pictures->setForceFitMode(true);
    if (!scanner_capture_toolbar_)
        scanner_capture_toolbar_ = makeToolbarHost(QStringLiteral("scanner_capture_toolbar"), Qt::Horizontal, pictures ? pictures->window() : nullptr);
    // Without a toolbar role the host still exists but sits in no slot.
    if (const ToolbarSlots* panels = roles().toolbars)
        insertToolbars({ { panels->bottom_pannel1(), scanner_capture_toolbar_ } });
    showPictureAndCanvas(QColor::fromRgbF(0, 0, 0, 1));
    setupCamera();
    resetPictureScale();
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
