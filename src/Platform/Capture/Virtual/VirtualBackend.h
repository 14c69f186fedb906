#pragma once

#include "Platform/Capture/CaptureBackend.h"

#include <optional>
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
        // Why the named camera file is not listed (missing, empty, unreadable, not a movie or
        // picture); nothing when it is or none is named. Opens the file to find out.
        std::optional<std::string> cameraFileProblem() const;
    };

    explicit VirtualBackend(Configuration configuration);

    void start(Listener& listener) override;
    std::vector<CaptureDeviceRef> devices() const override { return devices_; }

private:
    std::vector<CaptureDeviceRef> devices_;
};

} // namespace vistrel
