/*
 * Creates session inputs, refusing a null or disconnected device.
 */
#include "Platform/Capture/CaptureDeviceInput.h"

#include "Platform/Capture/CaptureError.h"

namespace vistrel {

CaptureDeviceInputRef CaptureDeviceInput::deviceInputWithDevice(const CaptureDeviceRef& device, Error* error)
{
    if (!device || !device->isConnected()) {
        if (error)
            *error = CaptureError::make(CaptureError::DeviceNotConnected, "Cannot Record", "Try recording again.");
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it; hence the plain new.
    return CaptureDeviceInputRef(new CaptureDeviceInput(device));
}

} // namespace vistrel
