#pragma once

#include "Platform/Capture/CaptureDevice.h"

#include <vector>

namespace vistrel {

// One source of capture devices (kernel cameras, the sound server, the virtual cameras).
class CaptureBackend {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // The device list changed; called on any thread.
        virtual void backendDevicesChanged() = 0;
    };

    virtual ~CaptureBackend() = default;

    // Starts watching; the devices present are known when it returns. Called once.
    virtual void start(Listener& listener) = 0;
    // The devices present now, in a stable order. Thread-safe.
    virtual std::vector<CaptureDeviceRef> devices() const = 0;
};

} // namespace vistrel
