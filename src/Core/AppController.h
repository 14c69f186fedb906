#pragma once

#include "Core/CameraAccess.h"
#include "Core/CanvasHost.h"
#include "Core/DisplaySleepControl.h"
#include "Core/PictureHost.h"
#include "Core/SnapshotSink.h"
#include "Core/StatusSink.h"
#include "Core/ToolbarSlots.h"

class QEvent;

namespace vistrel {

// The application controller behind the process-wide reference: every role of the application
// in one, plus the scroll-wheel zoom the canvas hands over. AppDelegate implements it. GUI thread
// only.
class AppController : public PictureHost,
                      public CanvasHost,
                      public ToolbarSlots,
                      public StatusSink,
                      public SnapshotSink,
                      public DisplaySleepControl,
                      public CameraAccess {
public:
    ~AppController() override = default;

    // Control + scroll turns into camera zoom steps; the canvas hands its wheel events here.
    virtual void processEvent(QEvent* event) = 0;
};

// The process-wide weak reference to the application controller; null before it wakes and after
// it is gone.
AppController* appController();
void setAppController(AppController* controller);

} // namespace vistrel
