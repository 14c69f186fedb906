/*
 * Holds one plain pointer, not owned here; the setter replaces it, null included.
 */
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

} // namespace vistrel
