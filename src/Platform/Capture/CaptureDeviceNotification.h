#pragma once

#include "Platform/Capture/CaptureDevice.h"

namespace vistrel {

// Posted by the device registry on the main queue when a device appears or goes.
struct CaptureDeviceNotification {
    enum class Name {
        WasConnected,
        WasDisconnected,
    };
    Name name = Name::WasConnected;
    CaptureDeviceRef device;

    // "CaptureDeviceWasConnectedNotification", "CaptureDeviceWasDisconnectedNotification".
    const char* nameString() const;
};

} // namespace vistrel
