#include "Core/OVNModeSwitch.h"

#include "Core/AppController.h"
#include "Core/CameraControl.h"
#include "Core/ToolbarHosting.h"

#include <QWidget>

namespace vistrel {

OVNModeSwitch::OVNModeSwitch(QObject* parent)
    : QObject(parent)
{
}

void OVNModeSwitch::openController()
{
    if (AppController* controller = appController())
        controller->resetCanvasImage(savedCanvasImage_);
    savedCanvasImage_ = QImage();
}

bool OVNModeSwitch::shouldCloseController()
{
    return true;
}

void OVNModeSwitch::closeController()
{
    if (AppController* controller = appController())
        savedCanvasImage_ = controller->canvasImage().copy();
}

void OVNModeSwitch::requestImageGrab()
{
    AppController* controller = appController();
    if (!controller)
        return;
    const QImage picture = controller->previewPicture();
    if (!picture.isNull())
        controller->imageGrabCompleted(picture);
}

void OVNModeSwitch::insertToolbars(std::initializer_list<std::pair<QWidget*, QWidget*>> slotsAndToolbars)
{
    for (const auto& [slot, toolbar] : slotsAndToolbars) {
        if (!slot || !toolbar)
            continue;
        insertToolbar(slot, toolbar);
        insertedToolbars_.emplace_back(toolbar);
    }
}

void OVNModeSwitch::removeInsertedToolbars()
{
    for (const QPointer<QWidget>& toolbar : insertedToolbars_)
        removeToolbar(toolbar);
    insertedToolbars_.clear();
}

void OVNModeSwitch::closeCameraAndToolbars()
{
    CameraControl* camera = appController() ? appController()->cameraControl() : nullptr;
    if (camera)
        camera->stopPreview();
    removeInsertedToolbars();
    if (camera)
        camera->teardownCapture();
}

void OVNModeSwitch::requestCameraSnapshot()
{
    if (CameraControl* camera = appController() ? appController()->cameraControl() : nullptr)
        camera->requestSnapImage();
}

QImage OVNModeSwitch::postImageGrab(const QImage& picture)
{
    return picture;
}

} // namespace vistrel
