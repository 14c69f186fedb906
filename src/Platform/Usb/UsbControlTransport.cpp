/*
 * Picks the transport for a camera, trying the driver's video node first because libusb can only
 * claim an interface that no kernel driver holds.
 */
#include "Platform/Usb/UsbControlTransport.h"

#include "Platform/Usb/LibusbControlTransport.h"
#include "Platform/Usb/UsbLocation.h"
#include "Platform/Usb/UvcvideoControlTransport.h"

namespace vistrel {

std::unique_ptr<UsbControlTransport> UsbControlTransport::forLocationId(std::uint32_t locationId)
{
    if (auto node = usbVideoNodeWithLocationId(locationId)) {
        return std::make_unique<UvcvideoControlTransport>(node->devicePath);
    }
    return LibusbControlTransport::findByLocationId(locationId);
}

} // namespace vistrel
