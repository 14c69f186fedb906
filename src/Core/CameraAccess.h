#pragma once

namespace vistrel {

class CameraControl;

// The live camera of the modes that run it. The camera controller is installed after the modes
// are made, so they ask for it each time. The application controller implements it. GUI thread only.
class CameraAccess {
public:
    virtual ~CameraAccess() = default;

    // Null while no camera controller is installed.
    virtual CameraControl* cameraControl() const = 0;
};

} // namespace vistrel
