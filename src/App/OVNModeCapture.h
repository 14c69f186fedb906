#pragma once

#include "Core/OVNModeSwitch.h"

namespace vistrel {

// The live camera mode: the shared drawing toolbars and the capture toolbars, the camera's
// picture fitted or filled as the user chose, snapshots from the next rendered frame.
class OVNModeCapture : public OVNModeSwitch {
    Q_OBJECT
public:
    using OVNModeSwitch::OVNModeSwitch;

    void openController() override;
    // While recording, asks whether to stop; otherwise closes the interval-shooting window.
    bool shouldCloseController() override;
    void closeController() override;
    void requestImageGrab() override;
};

} // namespace vistrel
