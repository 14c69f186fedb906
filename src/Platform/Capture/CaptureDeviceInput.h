#pragma once

#include "Platform/Capture/CaptureDevice.h"

#include <memory>

namespace vistrel {

class CaptureDeviceInput;
using CaptureDeviceInputRef = std::shared_ptr<CaptureDeviceInput>;

// A device as the source of a session.
class CaptureDeviceInput {
public:
    // Null with a DeviceNotConnected error for a missing or vanished device.
    static CaptureDeviceInputRef deviceInputWithDevice(const CaptureDeviceRef& device, Error* error = nullptr);

    const CaptureDeviceRef& device() const { return device_; }

private:
    explicit CaptureDeviceInput(CaptureDeviceRef device)
        : device_(std::move(device))
    {
    }

    CaptureDeviceRef device_;
};

} // namespace vistrel
