#include "Core/AppController.h"

namespace vistrel {

namespace {
AppController* sharedController = nullptr;
}

QImage AppController::previewPicture() const
{
    return QImage();
}

QImage AppController::canvasImage() const
{
    return QImage();
}

AppController* appController()
{
    return sharedController;
}

void setAppController(AppController* controller)
{
    sharedController = controller;
}

} // namespace vistrel
