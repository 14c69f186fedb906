#pragma once

#include "Platform/Capture/CaptureBackend.h"

namespace vistrel {

// The cameras that are not hardware: the demo camera, listed while no other camera is present
// or always when asked for (VISTREL_DEMO_CAMERA=1).
class VirtualBackend final : public CaptureBackend {
public:
    struct Configuration {
        bool demoCameraAlways = false;

        static Configuration fromEnvironment();
    };

    explicit VirtualBackend(Configuration configuration);

    void start(Listener& listener) override;
    std::vector<CaptureDeviceRef> devices() const override { return devices_; }

private:
    std::vector<CaptureDeviceRef> devices_;
};

} // namespace vistrel
