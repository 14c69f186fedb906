#pragma once

#include "Platform/Capture/CaptureBackend.h"

#include <string>

namespace vistrel {

// The cameras that are not hardware: the file camera when a file is named (VISTREL_CAMERA_FILE),
// then the demo camera, listed while no hardware camera is present or always when asked for
// (VISTREL_DEMO_CAMERA=1). The file camera does not hide the demo camera: neither is hardware.
class VirtualBackend final : public CaptureBackend {
public:
    struct Configuration {
        bool demoCameraAlways = false;
        // Empty: no file camera.
        std::string cameraFile;

        static Configuration fromEnvironment();
    };

    explicit VirtualBackend(Configuration configuration);

    void start(Listener& listener) override;
    std::vector<CaptureDeviceRef> devices() const override { return devices_; }

private:
    std::vector<CaptureDeviceRef> devices_;
};

} // namespace vistrel
