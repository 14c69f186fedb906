#include "Core/AppController.h"

namespace vistrel {

namespace {
AppController* sharedController = nullptr;
}

AppController* appController()
{
    return sharedController;
}

void setAppController(AppController* controller)
{
    sharedController = controller;
}

ViewFitMode applicationFitMode()
{
    const AppController* controller = sharedController;
    return controller && controller->isFillMode() ? ViewFitMode::Fill : ViewFitMode::Fit;
}

} // namespace vistrel
