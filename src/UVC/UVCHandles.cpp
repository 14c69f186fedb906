/*
 * Wraps the library's find and open calls so that a raw result lands in an owner at once.
 */
#include "UVC/UVCHandles.h"

namespace vistrel {

uvc_error_t findUVCDevice(UVCLibrary& library, std::uint32_t deviceID, UVCDeviceRef& device)
{
    uvc_device_t* found = nullptr;
    // The id holds the vendor in its upper 16 bits: 0x12345678 splits into 0x1234 and product
    // 0x5678.
    const uvc_error_t result
        = library.findDevice(static_cast<int>(deviceID >> 16), static_cast<int>(deviceID & 0xFFFF), &found);
    device = UVCDeviceRef(result == UVC_SUCCESS ? found : nullptr, UVCDeviceUnref { &library });
    return result;
}

uvc_error_t openUVCDevice(UVCLibrary& library, uvc_device_t* device, UVCDeviceHandle& handle)
{
    uvc_device_handle_t* opened = nullptr;
    const uvc_error_t result = library.open(device, &opened);
    handle = UVCDeviceHandle(result == UVC_SUCCESS ? opened : nullptr, UVCHandleClose { &library });
    return result;
}

} // namespace vistrel
