#pragma once

#include "Platform/Usb/UsbControlRequest.h"

#include <cstdint>
#include <memory>

namespace vistrel {

// The way control requests reach one camera's Video Control interface. Results are 0 on
// success, else an error code (an errno value or a libusb error) for the caller's log line.
// Not thread-safe: the owner makes one call at a time.
class UsbControlTransport {
public:
    virtual ~UsbControlTransport() = default;

    // Opened around every request, never held open between them.
    virtual std::int32_t open() = 0;
    // Success means every one of wLength bytes was transferred.
    virtual std::int32_t send(UsbControlRequest& request) = 0;
    virtual void close() = 0;

    // The transport for the camera at that USB location id: through the uvcvideo driver when it
    // holds the camera, else a libusb control transfer; null when no such camera is found.
    static std::unique_ptr<UsbControlTransport> forLocationId(std::uint32_t locationId);
};

} // namespace vistrel
